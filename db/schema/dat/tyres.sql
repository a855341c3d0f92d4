-- The tyres approved for a vehicle type, and tyre prices.

-- Tyre types: the approvals of a vehicle type. HSN and TSN together form its KBA number.
CREATE TABLE TB_Tyre_TType (
  TTypeID int NOT NULL PRIMARY KEY,
  TypeID  int NOT NULL DEFAULT 0,
  ABE     varchar(255) NULL, -- enciphered
  VSN     varchar(255) NULL, -- enciphered
  HSN     varchar(20) NULL,
  TSN     varchar(20) NULL
);
CREATE INDEX IX_Tyre_TType_Type ON TB_Tyre_TType (TypeID);

-- The tyre combinations of an approval; FRTextID says on which axles they go.
CREATE TABLE TB_Tyre_TTypeEquipment (
  TTypeID   int NOT NULL DEFAULT 0,
  TyreColID int NOT NULL DEFAULT 0,
  FRTextID  int NULL
);
CREATE INDEX IX_Tyre_TTypeEquipment_Approval ON TB_Tyre_TTypeEquipment (TTypeID);

-- The front tyres of a combination.
CREATE TABLE TB_Tyre_FTyreCol (
  TyreColID int NOT NULL,
  TyreID    int NOT NULL,
  PRIMARY KEY (TyreColID, TyreID)
);

-- The rear tyres of a combination, where they differ from the front ones.
CREATE TABLE TB_Tyre_RTyreCol (
  TyreColID int NOT NULL,
  TyreID    int NOT NULL,
  PRIMARY KEY (TyreColID, TyreID)
);

-- Tyres on their rim (Width, offset PresDepth); Application is the text id of their season.
CREATE TABLE TB_Tyre_Tyre (
  TyreID      int NOT NULL PRIMARY KEY,
  Application int NOT NULL DEFAULT 0,
  TyreSize    varchar(100) NULL, -- enciphered
  LoadIndex   int NULL,
  SpeedIndex  varchar(50) NULL, -- enciphered
  Width       varchar(20) NULL,
  PresDepth   varchar(20) NULL
);

-- The single fields of a tyre's size.
CREATE TABLE TB_Tyre_TyreDetail (
  TyreID           int NOT NULL PRIMARY KEY,
  TyreWidth        varchar(20) NULL,
  AspectRatio      varchar(20) NULL,
  TyreConstruction varchar(20) NULL,
  RimDiameter      varchar(20) NULL,
  LoadIndex        varchar(20) NULL,
  SpeedIndex       varchar(20) NULL,
  LoadIndex2       varchar(20) NULL,
  SpeedIndex2      varchar(20) NULL
);

-- Texts of the tyre data.
CREATE TABLE TB_Tyre_Tyre_TXT (
  TextID   int NOT NULL,
  LangCode varchar(21) NOT NULL, -- enciphered code
  TextStr  varchar(2000) NULL, -- enciphered
  PRIMARY KEY (TextID, LangCode)
);

-- Tyre makes.
CREATE TABLE TB_Tyre_Make (
  TyreMakeID int NOT NULL PRIMARY KEY,
  TyreMake   varchar(100) NULL
);

-- The price of a tyre by country and tyre make.
CREATE TABLE TB_Tyre_Price (
  TyreID     int NOT NULL DEFAULT 0,
  CountryID  int NOT NULL DEFAULT 0,
  TyreMakeID int NOT NULL DEFAULT 0,
  TyrePrice  float NULL
);
CREATE INDEX IX_Tyre_Price_Tyre ON TB_Tyre_Price (TyreID, CountryID, TyreMakeID);

-- The tyre catalogue of each country, with prices.
CREATE TABLE TB_Tyre_KbPrice (
  KbPriceID         int NOT NULL PRIMARY KEY,
  CountryID         int NOT NULL DEFAULT 0,
  TyreMakeID        int NOT NULL DEFAULT 0,
  KbPrice           float NOT NULL DEFAULT 0,
  ApplicationID     int NOT NULL DEFAULT 0,
  Articelgroup      varchar(100) NULL,
  TyreWidth         varchar(20) NULL,
  AspectRatio       varchar(20) NULL,
  TyreConstruction  varchar(20) NULL,
  RimDiameter       varchar(20) NULL,
  LoadIndex         varchar(20) NULL,
  LoadIndex2        varchar(20) NULL,
  SpeedIndex        varchar(20) NULL,
  TyreProfile       varchar(255) NULL,
  TyreDesign        varchar(100) NULL,
  TyreTube          varchar(20) NULL,
  Runflat           int NOT NULL DEFAULT 0,
  EAN               varchar(20) NULL,
  TyreMakeArticleNo varchar(100) NULL,
  ProfileImageName  varchar(255) NULL
);
CREATE INDEX IX_Tyre_KbPrice_Size
  ON TB_Tyre_KbPrice (CountryID, TyreWidth, AspectRatio, RimDiameter);
