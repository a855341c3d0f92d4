// The tables of one SELECT, UPDATE or DELETE, among which its columns are looked up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/embedded/types.h"

namespace vexa::embedded {

class Scope {
 public:
  // What a mention of a column means for the rule that a grouped SELECT shows only what it groups.
  enum class Use { kFree, kShown, kGrouped };

  // A subquery also sees the tables of the scope around it.
  explicit Scope(Scope* outer = nullptr) : outer_(outer) {}

  Scope* outer() const { return outer_; }
  size_t size() const { return tables_.size(); }

  void Add(std::string name, Columns columns);

  // The table is empty for a column that stands alone.
  Expression Resolve(std::string_view table, std::string_view column);
  // What "*" or "table.*" stands for.
  std::vector<Expression> AllColumns(std::string_view table) const;

  // An ON clause sees only the tables of its own join.
  void HideTablesBefore(size_t first) { first_visible_ = first; }

  // Gives the use that held until now.
  Use SetUse(Use use);
  void NoteGrouping() { grouped_ = true; }
  void CheckGrouping() const;

 private:
  struct Table {
    std::string name;
    Columns columns;
  };

  static Expression Reference(const Table& table, const Column& column);
  std::optional<Expression> Find(std::string_view table, std::string_view column) const;

  Scope* outer_;
  std::vector<Table> tables_;
  size_t first_visible_ = 0;
  Use use_ = Use::kFree;
  bool grouped_ = false;
  std::vector<std::string> shown_columns_, grouped_columns_;
};

}  // namespace vexa::embedded
