-- Parts and their prices. Nothing here is enciphered.

-- The parts, and sets of parts, of a type's items. CountryID and BodyQualColID 0 hold for all.
CREATE TABLE TB_Part_Part (
  PartID        int NOT NULL PRIMARY KEY,
  Type_ID       int NOT NULL DEFAULT 0,
  ItemMpID      int NOT NULL DEFAULT 0,
  BodyQualColID int NOT NULL DEFAULT 0,
  QualColID     int NOT NULL DEFAULT 0,
  CountryID     int NOT NULL DEFAULT 0,
  MakeID        int NOT NULL DEFAULT 0,
  PartNr        varchar(100) NULL,
  IsSet         bit NOT NULL DEFAULT 0,
  NotToOrder    bit NOT NULL DEFAULT 0
);
CREATE INDEX IX_Part_Part_Type ON TB_Part_Part (Type_ID, ItemMpID);
CREATE INDEX IX_Part_Part_Number ON TB_Part_Part (PartNr, MakeID);
CREATE INDEX IX_Part_Part_Item ON TB_Part_Part (ItemMpID, QualColID);

-- The members (SetPartID) of a set (PartID), with how many of each it takes.
CREATE TABLE TB_Part_PartSet (
  PartID    int NOT NULL,
  SetPartID int NOT NULL,
  Quantity  int NULL,
  PRIMARY KEY (PartID, SetPartID)
);

-- The prices of part numbers by make and country.
CREATE TABLE TB_Part_Price (
  PartPriceID  int NOT NULL DEFAULT 0,
  PartNr       varchar(100) NOT NULL,
  MakeID       int NOT NULL DEFAULT 0,
  CountryID    int NOT NULL DEFAULT 0,
  PartPrice    float NULL,
  SupplierName varchar(255) NULL,
  PriceDate    datetime NULL
);
CREATE INDEX IX_Part_Price_Number ON TB_Part_Price (PartNr, MakeID, CountryID);

-- A make replaces a part number with a new one, which may be replaced in its turn: a chain.
CREATE TABLE TB_Part_Replacement (
  MakeID    int NOT NULL,
  PartNr    varchar(100) NOT NULL,
  NewPartNr varchar(100) NOT NULL,
  PRIMARY KEY (PartNr, MakeID)
);
CREATE INDEX IX_Part_Replacement_New ON TB_Part_Replacement (NewPartNr, MakeID);
