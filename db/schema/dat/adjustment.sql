-- Adjustment data: the set values, torques and fill amounts of a vehicle type.

-- The entries of a type: an item with a qualifier, and its group of values.
CREATE TABLE TB_AD_AD (
  TypeID      int NOT NULL DEFAULT 0,
  ItemMpID    int NOT NULL DEFAULT 0,
  QualColID   int NOT NULL DEFAULT 0,
  TypeValueID int NOT NULL DEFAULT 0
);
CREATE INDEX IX_AD_AD_Type ON TB_AD_AD (TypeID, ItemMpID);
CREATE INDEX IX_AD_AD_Item ON TB_AD_AD (ItemMpID);

-- The values of a group, in order.
CREATE TABLE TB_AD_TypeValueCol (
  TypeValueColID int NOT NULL DEFAULT 0,
  TypeValueID    int NOT NULL DEFAULT 0,
  ValueID        int NOT NULL DEFAULT 0,
  SortNr         int NOT NULL DEFAULT 0
);
CREATE INDEX IX_AD_TypeValueCol_Group ON TB_AD_TypeValueCol (TypeValueID);

-- Exclude 1 hides a value in a country; rows with Exclude 0 show it only in theirs.
CREATE TABLE TB_AD_ValueCountryRestriction (
  TypeValueColID int NOT NULL DEFAULT 0,
  CountryID      int NOT NULL DEFAULT 0,
  Exclude        bit NOT NULL DEFAULT 0
);
CREATE INDEX IX_AD_ValueCountryRestriction_Value ON TB_AD_ValueCountryRestriction (TypeValueColID);

-- Values with their unit, additional text and image.
CREATE TABLE TB_AD_ADValue (
  ValueID    int NOT NULL PRIMARY KEY,
  QuantityID int NULL,
  AddTextID  int NULL,
  ImageID    int NULL
);

-- The values as texts.
CREATE TABLE TB_AD_ADValue_TXT (
  ValueID  int NOT NULL,
  LangCode varchar(21) NOT NULL, -- enciphered code
  TextStr  varchar(2000) NULL, -- enciphered
  PRIMARY KEY (ValueID, LangCode)
);

-- Additional texts of values.
CREATE TABLE TB_AD_ADAddText_TXT (
  AddTextID int NOT NULL,
  LangCode  varchar(21) NOT NULL, -- enciphered code
  TextStr   varchar(2000) NULL, -- enciphered
  PRIMARY KEY (AddTextID, LangCode)
);

-- The unit in which a fill amount is sold, and the factor that leads to it.
CREATE TABLE TB_AD_ADQuantity (
  QuantityID     int NOT NULL PRIMARY KEY,
  ConvQuantityID int NULL,
  Conversion     float NULL
);

-- Names of the units.
CREATE TABLE TB_AD_ADQuantity_TXT (
  QuantityID int NOT NULL,
  LangCode   varchar(21) NOT NULL, -- enciphered code
  TextStr    varchar(2000) NULL, -- enciphered
  PRIMARY KEY (QuantityID, LangCode)
);
