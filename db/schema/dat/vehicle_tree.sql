-- The tree of makes, model ranges and types. Its texts and language codes are stored plain.
-- CountryID 0 is international, and a national row takes its place; LangCode '0' is any language.

-- Makes. A component make is a class of components: its ranges are makers, its types components.
CREATE TABLE TB_TreeMake (
  MakeID      int NOT NULL PRIMARY KEY,
  IsComponent bit NOT NULL DEFAULT 0,
  TcdMake     int NULL
);
CREATE INDEX IX_TreeMake_TecDoc ON TB_TreeMake (TcdMake);

-- Names of the makes.
CREATE TABLE TB_TreeMakeText (
  MakeID    int NOT NULL,
  CountryID int NOT NULL DEFAULT 0,
  MakeName  varchar(255) NULL,
  PRIMARY KEY (MakeID, CountryID)
);

-- Model ranges. Classes below 4 are vehicles; 4 is engine, 5 gearbox, 6 axle and 7 brake.
CREATE TABLE TB_TreeRange (
  RangeID  int NOT NULL PRIMARY KEY,
  MakeID   int NOT NULL DEFAULT 0,
  ClassID  int NOT NULL DEFAULT 0,
  TcdRange int NULL
);
CREATE INDEX IX_TreeRange_Make ON TB_TreeRange (MakeID);
CREATE INDEX IX_TreeRange_TecDoc ON TB_TreeRange (TcdRange);

-- Names of the model ranges.
CREATE TABLE TB_TreeRangeText (
  RangeID   int NOT NULL,
  CountryID int NOT NULL DEFAULT 0,
  RangeName varchar(255) NULL,
  PRIMARY KEY (RangeID, CountryID)
);

-- Vehicle and component types, with the vehicle lists that show them.
CREATE TABLE TB_TreeType (
  TypeID           int NOT NULL PRIMARY KEY,
  RangeID          int NOT NULL DEFAULT 0,
  TcdType          int NULL,
  ShowAsCar        bit NOT NULL DEFAULT 0,
  ShowAsTruck      bit NOT NULL DEFAULT 0,
  ShowAsMotorcycle bit NOT NULL DEFAULT 0
);
CREATE INDEX IX_TreeType_Range ON TB_TreeType (RangeID);
CREATE INDEX IX_TreeType_TecDoc ON TB_TreeType (TcdType);

-- Names of the types.
CREATE TABLE TB_TreeTypeText (
  TypeID    int NOT NULL,
  CountryID int NOT NULL DEFAULT 0,
  TypeName  varchar(255) NULL,
  PRIMARY KEY (TypeID, CountryID)
);

-- Exclude 1 hides a type in a country; rows with Exclude 0 show it only in theirs.
CREATE TABLE TB_TreeRestriction (
  TypeID    int NOT NULL DEFAULT 0,
  CountryID int NOT NULL DEFAULT 0,
  Exclude   bit NOT NULL DEFAULT 0
);
CREATE INDEX IX_TreeRestriction_Type ON TB_TreeRestriction (TypeID);

-- Further TecDoc numbers under which a type is known.
CREATE TABLE TB_TreeExtTcdReference (
  TypeID    int NOT NULL DEFAULT 0,
  TcdTypeID int NOT NULL DEFAULT 0,
  ClassID   int NOT NULL DEFAULT 0
);
CREATE INDEX IX_TreeExtTcdReference_Type ON TB_TreeExtTcdReference (TypeID);
CREATE INDEX IX_TreeExtTcdReference_TecDoc ON TB_TreeExtTcdReference (TcdTypeID, ClassID);

-- The class of a component make; its name is in TB_TreeAddInfoText.
CREATE TABLE TB_TreeClasses (
  MakeID      int NOT NULL DEFAULT 0,
  ClassID     int NOT NULL DEFAULT 0,
  ClassTextID int NOT NULL DEFAULT 0
);
CREATE INDEX IX_TreeClasses_Make ON TB_TreeClasses (MakeID);

-- The components built into a vehicle type.
CREATE TABLE TB_TreeTypeComponent (
  TypeID          int NOT NULL,
  ComponentTypeID int NOT NULL,
  PRIMARY KEY (TypeID, ComponentTypeID)
);
CREATE INDEX IX_TreeTypeComponent_Component ON TB_TreeTypeComponent (ComponentTypeID);

-- Keys of additional information: text 'S', integer 'I' or decimal 'F', searched +/- FilterRange.
CREATE TABLE TB_TreeAddInfoKey (
  AddInfoKeyID int NOT NULL PRIMARY KEY,
  KeyTextID    int NOT NULL DEFAULT 0,
  KeyDataType  varchar(1) NULL,
  FilterRange  float NULL
);

-- The keys that a class has, in order.
CREATE TABLE TB_TreeClassAddInfo (
  ClassID       int NOT NULL DEFAULT 0,
  AddInfoKeyID  int NOT NULL,
  AllowMultiple int NOT NULL DEFAULT 0,
  SortNr        int NOT NULL DEFAULT 0,
  PRIMARY KEY (ClassID, AddInfoKeyID)
);

-- A key listed here is shown only in its countries.
CREATE TABLE TB_TreeAddInfoDCR (
  AddInfoKeyID int NOT NULL,
  CountryID    int NOT NULL DEFAULT 0,
  PRIMARY KEY (AddInfoKeyID, CountryID)
);

-- The values of a type; a key such as the KBA number may have several.
CREATE TABLE TB_TreeAddInfo (
  TypeID         int NOT NULL DEFAULT 0,
  AddInfoKeyID   int NOT NULL DEFAULT 0,
  CountryID      int NOT NULL DEFAULT 0,
  KeyValueTextID int NOT NULL DEFAULT 0
);
CREATE INDEX IX_TreeAddInfo_Type ON TB_TreeAddInfo (TypeID, AddInfoKeyID, CountryID);
CREATE INDEX IX_TreeAddInfo_Value ON TB_TreeAddInfo (KeyValueTextID, AddInfoKeyID);

-- Texts of values, key names and class names, with the numbers that the filters compare.
CREATE TABLE TB_TreeAddInfoText (
  TextID     int NOT NULL,
  LangCode   varchar(10) NOT NULL DEFAULT '0',
  TextStr    varchar(800) NULL,
  IntValue   int NULL,
  FloatValue float NULL,
  PRIMARY KEY (TextID, LangCode)
);
CREATE INDEX IX_TreeAddInfoText_Text ON TB_TreeAddInfoText (TextStr);

-- The fuel type that a value of the fuel key stands for.
CREATE TABLE TB_TM_FuelTypeID (
  FuelKeyValueTextID int NOT NULL PRIMARY KEY,
  FuelTypeID         int NOT NULL DEFAULT 0
);

-- The modules that hold data for a type: a flag is above 0 where there is some.
CREATE TABLE TB_Vehicle_Data (
  Type_ID   int NOT NULL,
  CountryID int NOT NULL DEFAULT 0,
  Type_AD   int NOT NULL DEFAULT 0,
  Type_LT   int NOT NULL DEFAULT 0,
  Type_MD   int NOT NULL DEFAULT 0,
  Type_MA   int NOT NULL DEFAULT 0,
  Type_MT   int NOT NULL DEFAULT 0,
  Type_TM   int NOT NULL DEFAULT 0,
  Type_aTM  int NOT NULL DEFAULT 0,
  Type_WD   int NOT NULL DEFAULT 0,
  Type_TD   int NULL,
  Type_SOS  int NOT NULL DEFAULT 0,
  Type_Ctrl int NOT NULL DEFAULT 0,
  PRIMARY KEY (Type_ID, CountryID)
);
