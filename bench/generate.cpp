// Makes large databases by multiplying the rows of the sample's first vehicle.
#include <filesystem>
#include <iostream>
#include <map>

#include "dataaccess/embedded/sqlite.h"
#include "fleet.h"

namespace vexa::bench {
namespace {

namespace fs = std::filesystem;
using embedded::Database;
using embedded::Statement;

// SQL expressions, by the name of the column that they fill.
using Changes = std::map<std::string, std::string>;

// Adds generated rows to one database file. The constructor opens a transaction and fills
// temporary tables that list the copies to make, Copy inserts them, and Commit must follow the
// last Copy.
class Multiplier {
 public:
  Multiplier(const fs::path& file, int types) : database_(file.string(), embedded::Access::kWrite) {
    database_.Run(R"(
        PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -400000; BEGIN;
        CREATE TEMP TABLE works (serial, repeat, type, range, make, manuals, vin))");
    // One row for each repeat of each vehicle. For 1000 types that is 122 + 999 * 7 = 7115 rows.
    // The column manuals holds only the offset for manual ids, as it is computed for model id 0.
    for (Vehicle vehicle = {0}; vehicle.number < types; ++vehicle.number) {
      for (int repeat = 0; repeat < vehicle.repeats(); ++repeat) {
        Run(Format("INSERT INTO works VALUES ({}, {}, {}, {}, {}, {}, '{}')",
                   vehicle.serial(repeat), repeat, vehicle.type_id(), vehicle.range_id(),
                   vehicle.make_id(), vehicle.manual_id(0), vehicle.vin()));
      }
    }
    // Grouping keeps one row of each range or make, with the type and VIN of one of its vehicles.
    // That is enough for the VIN patterns, because all vehicles of a range share the first 5
    // characters and all of a make the first 3. Repeat 0 is left out of items because it uses the
    // sample's own items.
    database_.Run(R"(
        CREATE TEMP TABLE types AS SELECT * FROM works WHERE repeat = 0;
        CREATE TEMP TABLE ranges AS SELECT * FROM types GROUP BY range;
        CREATE TEMP TABLE makes AS SELECT * FROM types GROUP BY make;
        CREATE TEMP TABLE items AS SELECT DISTINCT repeat FROM works WHERE repeat > 0;
        CREATE TEMP TABLE numbers AS SELECT DISTINCT range, repeat FROM works)");
  }

  // Adds a changed copy of the chosen rows for each row of one of the temporary tables.
  void Copy(std::string_view table, std::string_view each, std::string_view chosen,
            const Changes& changes) {
    // Builds the select list in the table's column order: the changed expression where there is
    // one, otherwise the model's own value. Changes for columns that the table lacks are ignored,
    // so one map can serve several tables. Names must match exactly, including case.
    std::string values;
    Statement columns(database_, "SELECT name FROM pragma_table_info(?)", {table});
    while (columns.NextRow()) {
      const std::string name(columns.Bytes(0));
      Append(values, "{}{}", values.empty() ? "" : ", ",
             changes.contains(name) ? changes.at(name) : Format("model.[{}]", name));
    }
    // The chosen rows are set aside first, so that the insert doesn't read what it adds. Each row
    // of the temporary table is paired with each model row: 50 ranges and 3 model rows add 150.
    // The model is dropped to free its name for the next copy.
    Run(Format(R"(CREATE TEMP TABLE model AS SELECT * FROM {0} WHERE {1};
                  INSERT INTO {0} SELECT {2} FROM {3} CROSS JOIN model;
                  DROP TABLE model)",
               table, chosen, values, each));
  }

  void Commit() { database_.Run("COMMIT"); }

 private:
  void Run(const std::string& sql) { database_.Run(sql.c_str()); }

  Database database_;
};

// Items depend on the repeat alone, so all vehicles share them. Item 110 stays 110 in repeat 0 and
// becomes 20110 in repeat 2.
std::string Item(std::string_view column) { return Format("{} + repeat * {}", column, kStride); }
// Parts depend on the serial, which is unique to a vehicle and repeat and starts at 1, so even the
// first copy gets new ids.
std::string Part(std::string_view column) { return Format("{} + serial * {}", column, kStride); }

void AddTree(Multiplier& dat) {
  for (const char* table :
       {"TB_TreeMake", "TB_TreeMakeText", "TB_TreeClasses", "TB_COO_CostOfLabor"})
    dat.Copy(table, "makes", "MakeID = 1", {{"MakeID", "make"}});
  dat.Copy("TB_LT_CountryFactor", "makes", "Make_ID = 1", {{"Make_ID", "make"}});
  for (const char* table : {"TB_TreeRange", "TB_TreeRangeText"})
    dat.Copy(table, "ranges", "RangeID = 11", {{"RangeID", "range"}, {"MakeID", "make"}});
  for (const char* table : {"TB_TreeType", "TB_TreeTypeText", "TB_TreeRestriction",
                            "TB_TreeTypeComponent", "TB_TreeAddInfo", "TB_Tree_TypeVINBuildInfo",
                            "TB_AD_AD", "TB_COO_Finish", "TB_COO_COOType"})
    dat.Copy(table, "types", "TypeID = 1001", {{"TypeID", "type"}, {"RangeID", "range"}});
  dat.Copy("TB_Vehicle_Data", "types", "Type_ID = 1001", {{"Type_ID", "type"}});

  // Used for both tyre tables, so that their rows still refer to each other. TTypeID 3 of type
  // 10001 becomes 100010003.
  const std::string tyres = Format("TTypeID + type * {}", kStride);
  dat.Copy("TB_Tyre_TTypeEquipment", "types",
           "TTypeID IN (SELECT TTypeID FROM TB_Tyre_TType WHERE TypeID = 1001)",
           {{"TTypeID", tyres}});
  dat.Copy("TB_Tyre_TType", "types", "TypeID = 1001", {{"TTypeID", tyres}, {"TypeID", "type"}});
}

void AddVinPatterns(Multiplier& dat) {
  const struct {
    const char *table, *each, *column, *id;
    int length;
  } levels[] = {{"TB_Tree_MakeVINPattern", "makes", "MakeId", "make", 3},
                {"TB_Tree_RangeVINPattern", "ranges", "RangeId", "range", 5},
                {"TB_Tree_TypeVINPattern", "types", "TypeId", "type", 8}};
  for (const auto& [table, each, column, id, length] : levels) {
    // The last digit tells the level, which keeps the ids of the three levels apart: make 10000
    // gets 100003, range 10000 gets 100005 and type 10001 gets 100018.
    const std::string pattern = Format("{} * 10 + {}", id, length);
    // The condition ends up after WHERE, so the limit picks a single row as the template, and each
    // make, range or type gets one pattern. That of type 10001 is Y0000001%.
    dat.Copy("TB_Tree_VINPattern", each, "1 LIMIT 1",
             {{"PatternId", pattern}, {"Pattern", Format("substr(vin, 1, {}) || '%'", length)}});
    dat.Copy(table, each, "1 LIMIT 1", {{column, id}, {"PatternId", pattern}});
  }
  for (const char* table : {"TB_Tree_BuildYearVINPattern", "TB_Tree_BuildYearVINPatternTolerance"})
    dat.Copy(table, "makes", "MakeId = 1", {{"MakeId", "make"}});
}

// Whole tables are copied once for each repeat from 1 up, not for each vehicle.
void AddItems(Multiplier& dat) {
  const Changes changes = {{"ItemMpID", Item("ItemMpID")}, {"WorkPosID", Item("WorkPosID")}};
  for (const char* table : {"TB_Topic_ItemMp", "TB_Topic_ItemMp_TXT", "TB_Topic_StockItems",
                            "TB_ItemMpID_GenArt", "TB_LT_VT_ItemMpClasses", "TB_LT_WorkPos"})
    dat.Copy(table, "items", "1", changes);
  // The groups of tyres and services stay as they are.
  dat.Copy("TB_Topic_SubGRItem", "items", "ItemMpID < 190 AND SGRID <> 73", changes);
}

void AddWorks(Multiplier& dat) {
  // The work ids must agree with Vehicle::work_id, and the item ids with those of AddItems. As
  // exclusions and inclusions shift their items by the same repeat, they refer to items of their
  // own copy.
  const Changes changes = {{"TypeID", "type"},
                           {"WorkID", Format("WorkID + serial * {}", kWorkStride)},
                           {"ItemMpID", Item("ItemMpID")},
                           {"WorkPosID", Item("WorkPosID")}};
  for (const char* table : {"TB_LT_LTExclusive", "TB_LT_LTInclusive", "TB_LT_LTExcludeCountry",
                            "TB_MD_WorkAddOn", "TB_LT_LT"})
    dat.Copy(table, "works", "WorkID IN (SELECT WorkID FROM TB_LT_LT WHERE TypeID = 1001)",
             changes);
  dat.Copy("TB_COO_WearTear", "works", "TypeID = 1001", changes);
}

// The types of a range share their manuals.
void AddManuals(Multiplier& dat) {
  // All manuals are copied for each range. In range 1 the offset is 20000, so manual 2600 becomes
  // 22600, as Vehicle::manual_id expects.
  const Changes changes = {
      {"Type_ID", "type"}, {"ManualID", "ManualID + manuals"}, {"BlockID", "BlockID + manuals"}};
  for (const char* table :
       {"TB_TM_Manual", "TB_TM_ManualLanguages", "TB_TM_Panels", "TB_TM_BlockContent"})
    dat.Copy(table, "ranges", "1", changes);
  dat.Copy("TB_TM_TypeManuals", "types", "Type_ID = 1001", changes);
}

// The types of a range share their part numbers.
void AddParts(Multiplier& ppdb) {
  // Part number A1 in range 10001 and repeat 2 becomes A1-10001-2. A NULL stays NULL, since ||
  // yields NULL for it.
  const auto number = [](std::string_view column) {
    return Format("{} || '-' || range || '-' || repeat", column);
  };
  const Changes changes = {{"Type_ID", "type"},
                           {"PartID", Part("PartID")},
                           {"SetPartID", Part("SetPartID")},
                           {"ItemMpID", Item("ItemMpID")},
                           {"PartNr", number("PartNr")},
                           {"NewPartNr", number("NewPartNr")}};
  for (const char* table : {"TB_Part_PartSet", "TB_Part_Part"}) {
    ppdb.Copy(table, "works", "PartID IN (SELECT PartID FROM TB_Part_Part WHERE Type_ID = 1001)",
              changes);
  }
  // Copied once for each range and repeat, as the part numbers are. That table has no type or
  // serial column, so changes that use them would fail if these tables had such columns.
  for (const char* table : {"TB_Part_Price", "TB_Part_Replacement"})
    ppdb.Copy(table, "numbers", "1", changes);
}

// Whatever the output folder held is deleted first, so it must not be the sample's folder. Files
// other than dat.db and ppdb.db stay plain copies.
void Generate(const fs::path& sample, const fs::path& folder, int types) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy(sample, folder);
  Multiplier dat(folder / "dat.db", types);
  for (const auto add : {AddTree, AddVinPatterns, AddItems, AddWorks, AddManuals}) add(dat);
  dat.Commit();
  Multiplier ppdb(folder / "ppdb.db", types);
  AddParts(ppdb);
  ppdb.Commit();
}

}  // namespace
}  // namespace vexa::bench

int main(int argc, char** argv) try {
  if (argc != 4) throw std::runtime_error("usage: vexa-generate <sample> <output folder> <types>");
  vexa::bench::Generate(argv[1], argv[2], std::stoi(argv[3]));
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
