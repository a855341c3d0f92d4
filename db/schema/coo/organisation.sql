-- Who calculates running costs, and with which defaults.
-- This database has no foreign keys: deleting a company or a group leaves what belonged to it.

-- Companies, with their default grid of months and kilometres.
CREATE TABLE TB_COO_Company (
  CompanyID        int NOT NULL IDENTITY(1, 1) PRIMARY KEY,
  Company          varchar(900) NOT NULL UNIQUE,
  AutomaticCalc    int NOT NULL DEFAULT 0,
  InterpolatedCalc int NOT NULL DEFAULT 0,
  UseWearParts     int NOT NULL DEFAULT 0,
  UseTyres         int NOT NULL DEFAULT 0,
  FromMonth        int NOT NULL DEFAULT 0,
  ToMonth          int NOT NULL DEFAULT 0,
  FromKm           int NOT NULL DEFAULT 0,
  ToKm             int NOT NULL DEFAULT 0,
  StepMonth        int NOT NULL DEFAULT 0,
  StepKm           int NOT NULL DEFAULT 0
);

-- The user groups of a company, with their options.
CREATE TABLE TB_COO_Group (
  GroupID         int NOT NULL IDENTITY(1, 1) PRIMARY KEY,
  CompanyID       int NOT NULL DEFAULT 0,
  GroupName       varchar(max) NULL,
  UseTyres        int NOT NULL DEFAULT 0,
  ChangeWearParts int NOT NULL DEFAULT 0,
  ShowDetails     int NOT NULL DEFAULT 0,
  UseWearParts    int NOT NULL DEFAULT 0,
  EnableExport    int NOT NULL DEFAULT 0,
  EnablePackage   int NOT NULL DEFAULT 0
);
CREATE INDEX IX_COO_Group_Company ON TB_COO_Group (CompanyID);

-- Users; CurrencyID is the country in whose currency a user works.
CREATE TABLE TB_COO_User (
  UserID     int NOT NULL IDENTITY(1, 1) PRIMARY KEY,
  GroupID    int NOT NULL DEFAULT 0,
  CompanyID  int NOT NULL DEFAULT 0,
  UserName   varchar(max) NULL,
  LangID     varchar(max) NULL,
  CountryID  int NOT NULL DEFAULT 0,
  CurrencyID int NOT NULL DEFAULT 0
);
CREATE INDEX IX_COO_User_Group ON TB_COO_User (GroupID);
CREATE INDEX IX_COO_User_Company ON TB_COO_User (CompanyID);

-- A company's own rates: the amount of a country's currency for one euro; 0 counts as no rate.
CREATE TABLE TB_COO_Co_Currency (
  CompanyID    int NOT NULL,
  CountryID    int NOT NULL,
  ExchangeRate float NOT NULL DEFAULT 0,
  PRIMARY KEY (CompanyID, CountryID)
);

-- A company's own intervals for the interval group VK_ID. A make, range or type of 0 or -1 stands
-- for any. Weigthing is a percentage, 100 when null.
CREATE TABLE TB_COO_Co_LT_Items (
  CompanyID      int NOT NULL,
  VK_ID          int NOT NULL,
  MakeID         int NOT NULL DEFAULT 0,
  RangeID        int NOT NULL DEFAULT 0,
  TypeID         int NOT NULL DEFAULT 0,
  KmIntervall    int NOT NULL DEFAULT 0,
  MonthIntervall int NOT NULL DEFAULT 0,
  Deleted        bit NOT NULL DEFAULT 0,
  Weigthing      float NULL,
  PRIMARY KEY (CompanyID, VK_ID, MakeID, RangeID, TypeID)
);
