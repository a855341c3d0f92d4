-- Wiring schemes: the drawings of a vehicle as a tree for the interactive viewer.

-- The schemes of a vehicle type, with the names and engine code that they are filed under.
CREATE TABLE TB_TreeTypeWiringScheme (
  TypeID         int NOT NULL DEFAULT 0,
  WiringSchemeID int NOT NULL DEFAULT 0,
  MakeName       varchar(450) NULL, -- enciphered
  RangeName      varchar(450) NULL, -- enciphered
  TypeName       varchar(450) NULL, -- enciphered
  MCode          varchar(450) NULL -- enciphered
);
CREATE INDEX IX_TreeTypeWiringScheme_Type ON TB_TreeTypeWiringScheme (TypeID);

-- The drawings of a scheme in one language, each under five levels of folders.
CREATE TABLE TB_WiringScheme_ModelTree (
  WiringSchemeID int NOT NULL DEFAULT 0,
  LangCode       varchar(21) NULL, -- enciphered code
  SortNr         int NOT NULL DEFAULT 0,
  RootTextID     int NOT NULL DEFAULT 0,
  YearText       varchar(450) NULL, -- enciphered
  SysTextID      int NOT NULL DEFAULT 0,
  SubTextID      int NOT NULL DEFAULT 0,
  OptionTextID   int NOT NULL DEFAULT 0,
  PageTextID     int NOT NULL DEFAULT 0,
  FileName       varchar(450) NULL -- enciphered
);
CREATE INDEX IX_WiringScheme_ModelTree_Scheme
  ON TB_WiringScheme_ModelTree (WiringSchemeID, LangCode, SortNr);

-- Names of the folders and drawings.
CREATE TABLE TB_WiringScheme_ModelTree_TXT (
  TextID   int NOT NULL,
  LangCode varchar(21) NOT NULL, -- enciphered code
  Text     varchar(2000) NULL, -- enciphered
  PRIMARY KEY (TextID, LangCode)
);

-- The components shown in each drawing of a scheme, in order.
CREATE TABLE TB_WiringScheme_Component (
  WiringSchemeID int NOT NULL DEFAULT 0,
  FileName       varchar(450) NULL, -- enciphered
  Code           varchar(255) NULL, -- enciphered
  SortNr         int NOT NULL DEFAULT 0
);
CREATE INDEX IX_WiringScheme_Component_Scheme ON TB_WiringScheme_Component (WiringSchemeID);

-- Names of the components.
CREATE TABLE TB_WiringScheme_Component_TXT (
  Code     varchar(255) NOT NULL, -- enciphered
  LangCode varchar(21) NOT NULL, -- enciphered code
  Text     varchar(2000) NULL, -- enciphered
  PRIMARY KEY (Code, LangCode)
);
