-- The topic tree that all modules share: main groups, their sub groups and their items.

-- Main groups; DomainID names the tree (1 labour times, 4 tyres, 6 service positions, 8 SOS).
CREATE TABLE TB_Topic_MainGR (
  MGID     int NOT NULL PRIMARY KEY,
  MGTextID int NOT NULL DEFAULT 0,
  DomainID int NOT NULL DEFAULT 0,
  ImageID  int NULL,
  SortNr   int NOT NULL DEFAULT 0
);

-- Names of the main groups.
CREATE TABLE TB_Topic_MainGR_TXT (
  MGTextID int NOT NULL,
  LangCode varchar(21) NOT NULL, -- enciphered code
  TextStr  varchar(2000) NULL, -- enciphered
  PRIMARY KEY (MGTextID, LangCode)
);

-- The sub groups of a main group, in order.
CREATE TABLE TB_Topic_MainGRSubGR (
  MGID   int NOT NULL,
  SGRID  int NOT NULL,
  SortNr int NOT NULL DEFAULT 0,
  PRIMARY KEY (MGID, SGRID)
);
CREATE INDEX IX_Topic_MainGRSubGR_SubGroup ON TB_Topic_MainGRSubGR (SGRID);

-- Sub groups.
CREATE TABLE TB_Topic_SubGR (
  SGRID     int NOT NULL PRIMARY KEY,
  SGRTextID int NOT NULL DEFAULT 0,
  ImageID   int NULL
);

-- Names of the sub groups.
CREATE TABLE TB_Topic_SubGR_TXT (
  SGRTextID int NOT NULL,
  LangCode  varchar(21) NOT NULL, -- enciphered code
  TextStr   varchar(2000) NULL, -- enciphered
  PRIMARY KEY (SGRTextID, LangCode)
);

-- The items of a sub group, in order.
CREATE TABLE TB_Topic_SubGRItem (
  SGRID    int NOT NULL,
  ItemMpID int NOT NULL,
  SortNr   int NOT NULL DEFAULT 0,
  PRIMARY KEY (SGRID, ItemMpID)
);
CREATE INDEX IX_Topic_SubGRItem_Item ON TB_Topic_SubGRItem (ItemMpID);

-- Names of the items.
CREATE TABLE TB_Topic_ItemMp_TXT (
  ItemMpID int NOT NULL,
  LangCode varchar(21) NOT NULL, -- enciphered code
  TextStr  varchar(2000) NULL, -- enciphered
  PRIMARY KEY (ItemMpID, LangCode)
);
