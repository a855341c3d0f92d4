-- The service schedules, wear parts and rates from which running costs are calculated.
-- Intervals are in kilometres and months, 0 where not set; CountryID 0 is international.

-- Whether the data of a type is complete for a country, and whether it is new.
CREATE TABLE TB_COO_Finish (
  TypeID    int NOT NULL,
  CountryID int NOT NULL DEFAULT 0,
  Finish    bit NOT NULL DEFAULT 0,
  IsNew     bit NOT NULL DEFAULT 0,
  PRIMARY KEY (TypeID, CountryID)
);

-- Service schedules.
CREATE TABLE TB_COO_COO (
  COOID int NOT NULL PRIMARY KEY
);

-- The schedules of a type, each named by a qualifier.
CREATE TABLE TB_COO_COOType (
  TypeID    int NOT NULL DEFAULT 0,
  QualColID int NOT NULL DEFAULT 0,
  COOID     int NOT NULL DEFAULT 0
);
CREATE INDEX IX_COO_COOType_Type ON TB_COO_COOType (TypeID, QualColID);

-- The gearboxes for which a schedule holds; 'M' is manual.
CREATE TABLE TB_COO_COOGearbox (
  COOID       int NOT NULL DEFAULT 0,
  GearboxCode varchar(1) NULL
);
CREATE INDEX IX_COO_COOGearbox_Schedule ON TB_COO_COOGearbox (COOID);

-- The services of a schedule.
CREATE TABLE TB_COO_COOService (
  COOID     int NOT NULL,
  ServiceID int NOT NULL,
  PRIMARY KEY (COOID, ServiceID)
);

-- Services: a work, when it falls due, and the service that it includes.
CREATE TABLE TB_COO_Service (
  ServiceID        int NOT NULL PRIMARY KEY,
  ServiceInclusive int NOT NULL DEFAULT 0,
  ItemMpID         int NOT NULL DEFAULT 0,
  KorID            int NOT NULL DEFAULT 0,
  QualColID        int NOT NULL DEFAULT 0,
  BodyQualColID    int NOT NULL DEFAULT 0,
  CountryID        int NOT NULL DEFAULT 0,
  KmInterval       int NOT NULL DEFAULT 0,
  MonthInterval    int NOT NULL DEFAULT 0,
  KmMinimum        int NOT NULL DEFAULT 0,
  MonthMinimum     int NOT NULL DEFAULT 0,
  KmMaximum        int NOT NULL DEFAULT 0,
  MonthMaximum     int NOT NULL DEFAULT 0,
  Condition        varchar(255) NULL
);

-- The wear parts of a type: the work that renews each, and how long it lasts.
CREATE TABLE TB_COO_WearTear (
  TypeID        int NOT NULL DEFAULT 0,
  ItemMpID      int NOT NULL DEFAULT 0,
  KorID         int NOT NULL DEFAULT 0,
  QualColID     int NOT NULL DEFAULT 0,
  BodyQualColID int NOT NULL DEFAULT 0,
  CountryID     int NOT NULL DEFAULT 0,
  KmInterval    int NOT NULL DEFAULT 0,
  MonthInterval int NOT NULL DEFAULT 0
);
CREATE INDEX IX_COO_WearTear_Type ON TB_COO_WearTear (TypeID, ItemMpID, KorID);

-- A wear part is left out where the type also has the one that takes priority.
CREATE TABLE TB_COO_WearTear_ItemPrio (
  ItemMpID     int NOT NULL,
  ItemMpIDPrio int NOT NULL,
  PRIMARY KEY (ItemMpID, ItemMpIDPrio)
);

-- Groups of wear parts whose interval a company may set; the name is an application text.
CREATE TABLE TB_COO_IntervalGroup (
  ItemGroupID     int NOT NULL PRIMARY KEY,
  ItemGroupTextID int NOT NULL DEFAULT 0,
  KMInterval      int NULL,
  MonthInterval   int NULL,
  SortNr          int NOT NULL DEFAULT 0
);

-- The items of an interval group.
CREATE TABLE TB_COO_IntervalGroup_Items (
  ItemGroupID int NOT NULL,
  ItemMpID    int NOT NULL,
  PRIMARY KEY (ItemGroupID, ItemMpID)
);
CREATE INDEX IX_COO_IntervalGroup_Items_Item ON TB_COO_IntervalGroup_Items (ItemMpID);

-- The items that are fluids, in order.
CREATE TABLE TB_COO_DisplayedFluidItems (
  ItemMpID int NOT NULL PRIMARY KEY,
  SortNr   int NOT NULL DEFAULT 0
);

-- ChangeAmount 1 prefers a qualifier's fill amount; Kelmaro, when set, drops its parts on demand.
CREATE TABLE TB_COO_QualCol_Rules (
  QualColID    int NOT NULL DEFAULT 0,
  ChangeAmount int NULL,
  Kelmaro      int NULL
);
CREATE INDEX IX_COO_QualCol_Rules_Qualifier ON TB_COO_QualCol_Rules (QualColID);

-- The hourly wage of a make's workshops in a country.
CREATE TABLE TB_COO_CostOfLabor (
  MakeID         int NOT NULL,
  CountryID      int NOT NULL DEFAULT 0,
  HourlyWageRate float NOT NULL DEFAULT 0,
  PRIMARY KEY (MakeID, CountryID)
);
