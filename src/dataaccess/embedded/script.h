// What the parts of the translator share.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dataaccess/embedded/tokens.h"
#include "dataaccess/embedded/translator.h"

namespace vexa::embedded {

// The work on one batch, with the functions and procedures that it calls.
struct Translation {
  Catalog& catalog;
  Plan plan;
  // The tables met or created so far, by their quoted names in lower case.
  std::map<std::string, Columns> tables;
  int depth = 0;
  int routines_called = 0;
};

// Held during each recursive step, so that no text can exhaust the stack.
class Descent {
 public:
  explicit Descent(Translation& translation);
  Descent(const Descent&) = delete;
  Descent& operator=(const Descent&) = delete;
  ~Descent() { --depth_; }

 private:
  int& depth_;
};

struct Variable {
  std::string name;
  DeclaredType declared;
  // The placeholder of its slot; in a function, the argument itself.
  Expression value;
  size_t slot = 0;
};

// One text under translation: the batch, or the definition of a routine.
struct Script {
  // Reads "[[database].dbo.]name".
  ObjectName ParseObjectName();
  const Columns& ColumnsOf(const ObjectName& table);

  // Reads a variable that has been declared.
  const Variable& ParseVariable();
  // Reads "@name type" and adds the variable, whose value is null.
  Variable& ParseDeclaration();

  Translation& translation;
  TokenCursor tokens;
  // Where names without a database lie.
  std::string schema;
  // The literals of a batch are bound at each run; those of a definition are written out.
  bool binds_literals = false;
  std::vector<Variable> variables;
};

// A function or procedure. Its script stands behind the parameters, which are its first variables.
class Routine {
 public:
  // The kind is "FUNCTION" or "PROCEDURE".
  Routine(Translation& translation, std::string_view kind, std::string definition,
          std::string schema);
  // Loads a stored one.
  Routine(Translation& translation, std::string_view kind, const ObjectName& name);
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  const std::string& name() const { return name_; }
  Script& script() { return script_; }

  // Makes the arguments the values of the parameters.
  void Pass(std::vector<Expression> arguments);

 private:
  std::string definition_;
  Shape shape_;
  Script script_;
  std::string name_;
};

// A text as a literal of SQLite's.
std::string QuoteText(std::string_view text);

}  // namespace vexa::embedded
