-- Identification of a vehicle by its VIN.

-- Patterns in LIKE syntax, character classes included.
CREATE TABLE TB_Tree_VINPattern (
  PatternId int NOT NULL PRIMARY KEY,
  Pattern   varchar(255) NOT NULL
);

-- Patterns that identify a make.
CREATE TABLE TB_Tree_MakeVINPattern (
  MakeId    int NOT NULL,
  PatternId int NOT NULL,
  PRIMARY KEY (MakeId, PatternId)
);

-- Patterns that identify a model range.
CREATE TABLE TB_Tree_RangeVINPattern (
  RangeId   int NOT NULL,
  PatternId int NOT NULL,
  PRIMARY KEY (RangeId, PatternId)
);

-- Patterns that identify a type.
CREATE TABLE TB_Tree_TypeVINPattern (
  TypeId    int NOT NULL,
  PatternId int NOT NULL,
  PRIMARY KEY (TypeId, PatternId)
);

-- Patterns of a make that identify a component built into its types.
CREATE TABLE TB_Tree_ComponentVINPattern (
  MakeId          int NOT NULL DEFAULT 0,
  ComponentTypeId int NOT NULL DEFAULT 0,
  PatternId       int NOT NULL DEFAULT 0
);
CREATE INDEX IX_Tree_ComponentVINPattern_Component
  ON TB_Tree_ComponentVINPattern (ComponentTypeId, MakeId);

-- Patterns of a make that give the build year and, unless 0 or null, the month.
CREATE TABLE TB_Tree_BuildYearVINPattern (
  MakeId     int NOT NULL DEFAULT 0,
  PatternId  int NOT NULL DEFAULT 0,
  BuildYear  int NOT NULL DEFAULT 0,
  BuildMonth int NULL
);
CREATE INDEX IX_Tree_BuildYearVINPattern_Make ON TB_Tree_BuildYearVINPattern (MakeId);

-- Months taken off a VIN's build date before it is compared with the start of production.
CREATE TABLE TB_Tree_BuildYearVINPatternTolerance (
  MakeId                   int NOT NULL PRIMARY KEY,
  BuildFrom_MonthTolerance int NULL
);

-- The production period of a type; without an end year it is still built.
CREATE TABLE TB_Tree_TypeVINBuildInfo (
  TypeID          int NOT NULL DEFAULT 0,
  BuildFrom_Year  int NULL,
  BuildFrom_Month int NULL,
  BuildTo_Year    int NULL,
  BuildTo_Month   int NULL
);
CREATE INDEX IX_Tree_TypeVINBuildInfo_Type ON TB_Tree_TypeVINBuildInfo (TypeID);
