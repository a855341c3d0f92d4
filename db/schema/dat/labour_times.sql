-- Labour times. A work is an item and a kind of repair (KorID) done on one vehicle type.

-- Names of the kinds of repair.
CREATE TABLE TB_LT_Kor_TXT (
  KorID    int NOT NULL,
  LangCode varchar(21) NOT NULL, -- enciphered code
  TextStr  varchar(2000) NULL, -- enciphered
  PRIMARY KEY (KorID, LangCode)
);

-- Works with their time in hours. CountryID, BodyQualColID and QualColID 0 hold for all.
CREATE TABLE TB_LT_LT (
  WorkID          int NOT NULL DEFAULT 0,
  TypeID          int NOT NULL DEFAULT 0,
  CountryID       int NOT NULL DEFAULT 0,
  ItemMpID        int NOT NULL DEFAULT 0,
  KorID           int NOT NULL DEFAULT 0,
  BodyQualColID   int NOT NULL DEFAULT 0,
  QualColID       int NOT NULL DEFAULT 0,
  WorkTime        float NOT NULL DEFAULT 0,
  CompositeTime   bit NOT NULL DEFAULT 0,
  OnlyMaintenance bit NOT NULL DEFAULT 0,
  AddMdWork       bit NOT NULL DEFAULT 0,
  WorkPosID       int NULL
);
CREATE INDEX IX_LT_LT_Type ON TB_LT_LT (TypeID, ItemMpID, KorID);
CREATE INDEX IX_LT_LT_Work ON TB_LT_LT (WorkID);
CREATE INDEX IX_LT_LT_Item ON TB_LT_LT (ItemMpID, KorID);

-- The position numbers under which the vehicle's maker lists works.
CREATE TABLE TB_LT_WorkPos (
  WorkPosID   int NOT NULL PRIMARY KEY,
  WorkPosText varchar(520) NULL -- enciphered
);

-- The countries in which a work does not hold.
CREATE TABLE TB_LT_LTExcludeCountry (
  WorkID           int NOT NULL,
  ExcludeCountryID int NOT NULL,
  PRIMARY KEY (WorkID, ExcludeCountryID)
);

-- Works whose time a work does not contain; an exclusion qualifier stands for all its variants.
CREATE TABLE TB_LT_LTExclusive (
  WorkID              int NOT NULL DEFAULT 0,
  ItemMpID            int NOT NULL DEFAULT 0,
  KorID               int NOT NULL DEFAULT 0,
  ItemIsExclQualifier int NOT NULL DEFAULT 0,
  EssentialPart       bit NOT NULL DEFAULT 0
);
CREATE INDEX IX_LT_LTExclusive_Work ON TB_LT_LTExclusive (WorkID);
CREATE INDEX IX_LT_LTExclusive_Item ON TB_LT_LTExclusive (ItemMpID, ItemIsExclQualifier, KorID);

-- Works whose time a work contains, and the parts that they need.
CREATE TABLE TB_LT_LTInclusive (
  WorkID        int NOT NULL DEFAULT 0,
  ItemMpID      int NOT NULL DEFAULT 0,
  KorID         int NOT NULL DEFAULT 0,
  Visible       bit NOT NULL DEFAULT 0,
  EssentialPart bit NOT NULL DEFAULT 0,
  MdSparePart   bit NOT NULL DEFAULT 0
);
CREATE INDEX IX_LT_LTInclusive_Work ON TB_LT_LTInclusive (WorkID);

-- A part item is dropped when its work includes the paired item as a part.
CREATE TABLE TB_LT_LTExcludePartItem (
  PartItemMpID  int NOT NULL,
  InclItemMpIDs int NOT NULL,
  PRIMARY KEY (PartItemMpID, InclItemMpIDs)
);

-- The factor on a make's labour times in a country, found by its id or by its code.
CREATE TABLE TB_LT_CountryFactor (
  Make_ID   int NOT NULL DEFAULT 0,
  CountryID int NOT NULL DEFAULT 0,
  Country   varchar(21) NULL, -- enciphered code
  Factor    float NULL
);
CREATE INDEX IX_LT_CountryFactor_Make ON TB_LT_CountryFactor (Make_ID);

-- The vehicle classes that have an item.
CREATE TABLE TB_LT_VT_ItemMpClasses (
  ItemMpID int NOT NULL,
  ClassID  int NOT NULL,
  PRIMARY KEY (ItemMpID, ClassID)
);
