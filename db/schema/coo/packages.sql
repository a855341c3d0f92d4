-- Packages: a company's named sets of calculation settings. A make or range of 0 stands for any.

-- Two packages may have the same name.
CREATE TABLE TB_COO_Package (
  PackageID   int NOT NULL IDENTITY(1, 1) PRIMARY KEY,
  CompanyID   int NOT NULL DEFAULT 0,
  PackageName varchar(max) NULL,
  CountryID   int NOT NULL DEFAULT 0
);
CREATE INDEX IX_COO_Package_Company ON TB_COO_Package (CompanyID);

-- Surcharges, tax and rises.
CREATE TABLE TB_COO_Pa_Setting (
  PackageID         int NOT NULL PRIMARY KEY,
  SmallPartAddition float NOT NULL DEFAULT 0,
  SalesTax          float NOT NULL DEFAULT 0,
  WageRise          float NOT NULL DEFAULT 0,
  PriceRise         float NOT NULL DEFAULT 0,
  HardWorkCondition float NOT NULL DEFAULT 0,
  SoftWorkCondition float NOT NULL DEFAULT 0,
  SmallPartPrice    float NOT NULL DEFAULT 0
);

-- The prices of fuels and fluids.
CREATE TABLE TB_COO_Pa_FuelPrice (
  PackageID int NOT NULL,
  ItemMpID  int NOT NULL,
  MakeID    int NOT NULL DEFAULT 0,
  RangeID   int NOT NULL DEFAULT 0,
  FuelPrice float NOT NULL DEFAULT 0,
  PRIMARY KEY (PackageID, ItemMpID, MakeID, RangeID)
);

-- The terms for a make or range; a WorkCost or PartDiscount of -1 is not set.
CREATE TABLE TB_COO_Pa_MakeSetting (
  PackageID         int NOT NULL,
  MakeID            int NOT NULL DEFAULT 0,
  RangeID           int NOT NULL DEFAULT 0,
  WorkCost          float NOT NULL DEFAULT -1,
  PartDiscount      float NOT NULL DEFAULT -1,
  IntervallAddition float NOT NULL DEFAULT 0,
  PRIMARY KEY (PackageID, MakeID, RangeID)
);

-- A package's own services, at fixed prices.
CREATE TABLE TB_COO_Pa_Intervall (
  IntervallID int NOT NULL IDENTITY(1, 1) PRIMARY KEY,
  PackageID   int NOT NULL DEFAULT 0,
  KmInt       int NOT NULL DEFAULT 0,
  MonthInt    int NOT NULL DEFAULT 0,
  KmMin       int NOT NULL DEFAULT 0,
  MonthMin    int NOT NULL DEFAULT 0,
  KmMax       int NOT NULL DEFAULT 0,
  MonthMax    int NOT NULL DEFAULT 0,
  Description varchar(max) NULL,
  Price       float NOT NULL DEFAULT 0,
  Addition    float NOT NULL DEFAULT 0,
  Condition   varchar(max) NULL,
  OrderTag    int NOT NULL DEFAULT 0,
  SingleUse   int NOT NULL DEFAULT 0
);
CREATE INDEX IX_COO_Pa_Intervall_Package ON TB_COO_Pa_Intervall (PackageID);

-- Tyre costs; TyreDiscount, TyreSummer and TyreWinter are percentages.
CREATE TABLE TB_COO_Pa_TyreSetting (
  PackageID       int NOT NULL PRIMARY KEY,
  TyreLabourCost  float NOT NULL DEFAULT 0,
  TyreSmallPart   float NOT NULL DEFAULT 0,
  TyreStorageCost float NOT NULL DEFAULT 0,
  TyreDiscount    float NOT NULL DEFAULT 0,
  TyreSummer      float NOT NULL DEFAULT 0,
  TyreWinter      float NOT NULL DEFAULT 0,
  TyreMake        int NOT NULL DEFAULT 0
);
