-- Technical, SOS and wiring manuals: panels of fields, each field a block of content elements.

-- Manuals, each about one item.
CREATE TABLE TB_TM_Manual (
  ManualID int NOT NULL PRIMARY KEY,
  ItemMpID int NOT NULL DEFAULT 0
);

-- Manuals bound to one vehicle type.
CREATE TABLE TB_TM_TypeManuals (
  Type_ID   int NOT NULL DEFAULT 0,
  ItemMpID  int NOT NULL DEFAULT 0,
  ManualID  int NOT NULL DEFAULT 0,
  QualColID int NOT NULL DEFAULT 0
);
CREATE INDEX IX_TM_TypeManuals_Type ON TB_TM_TypeManuals (Type_ID, ItemMpID, QualColID);
CREATE INDEX IX_TM_TypeManuals_Item ON TB_TM_TypeManuals (ItemMpID, Type_ID);
CREATE INDEX IX_TM_TypeManuals_Manual ON TB_TM_TypeManuals (ManualID);

-- Manuals for every type of a class built from a date on; FuelTypeID 0 is any fuel.
CREATE TABLE TB_TM_AutoTypeManuals (
  ItemMpID   int NOT NULL DEFAULT 0,
  ManualID   int NOT NULL DEFAULT 0,
  QualColID  int NOT NULL DEFAULT 0,
  Class_ID   int NOT NULL DEFAULT 0,
  Build_From int NOT NULL DEFAULT 0,
  FuelTypeID int NOT NULL DEFAULT 0
);
CREATE INDEX IX_TM_AutoTypeManuals_Item ON TB_TM_AutoTypeManuals (ItemMpID, Class_ID);
CREATE INDEX IX_TM_AutoTypeManuals_Class ON TB_TM_AutoTypeManuals (Class_ID);

-- The page layout of a manual: a panel is a horizontal band, a field a column in it.
CREATE TABLE TB_TM_Panels (
  ManualID int NOT NULL DEFAULT 0,
  Panel    int NOT NULL DEFAULT 0,
  Field    int NOT NULL DEFAULT 0,
  BlockID  int NOT NULL DEFAULT 0
);
CREATE INDEX IX_TM_Panels_Manual ON TB_TM_Panels (ManualID, Panel, Field);

-- The elements of a block, in order; KindOfContentID says what ContentID refers to.
CREATE TABLE TB_TM_BlockContent (
  BlockID         int NOT NULL DEFAULT 0,
  OrderID         int NOT NULL DEFAULT 0,
  KindOfContentID int NOT NULL DEFAULT 0,
  ContentID       int NOT NULL DEFAULT 0,
  KindOfLinkID    int NOT NULL DEFAULT 0,
  LinkID          int NOT NULL DEFAULT 0,
  FormatID        int NOT NULL DEFAULT 0,
  PreText         varchar(2000) NULL -- enciphered
);
CREATE INDEX IX_TM_BlockContent_Block ON TB_TM_BlockContent (BlockID, OrderID);

-- The text that a text element shows.
CREATE TABLE TB_TM_Texts (
  TmTextID int NOT NULL PRIMARY KEY,
  TextID   int NOT NULL DEFAULT 0
);

-- Texts of the manuals; they may hold markup.
CREATE TABLE TB_TM_Texts_TXT (
  TextID   int NOT NULL,
  LangCode varchar(21) NOT NULL, -- enciphered code
  TextStr  varchar(max) NULL, -- enciphered
  PRIMARY KEY (TextID, LangCode)
);

-- Tables in manuals; a visible table has borders.
CREATE TABLE TB_TM_Tables (
  TableID int NOT NULL PRIMARY KEY,
  Visible bit NOT NULL DEFAULT 0
);

-- The cells of a table, each a block.
CREATE TABLE TB_TM_TableContent (
  TableID int NOT NULL DEFAULT 0,
  Row     int NOT NULL DEFAULT 0,
  Col     int NOT NULL DEFAULT 0,
  BlockID int NOT NULL DEFAULT 0
);
CREATE INDEX IX_TM_TableContent_Table ON TB_TM_TableContent (TableID, Row, Col);

-- Rows of an error-code table: the code, a description block and a solution block.
CREATE TABLE TB_TM_ErrorCodeTableContent (
  EcTableID    int NOT NULL DEFAULT 0,
  Row          int NOT NULL DEFAULT 0,
  MID          varchar(255) NULL, -- enciphered
  PID          varchar(255) NULL, -- enciphered
  FMI          varchar(255) NULL, -- enciphered
  DescrBlockID int NOT NULL DEFAULT 0,
  SolutBlockID int NOT NULL DEFAULT 0
);
CREATE INDEX IX_TM_ErrorCodeTableContent_Table ON TB_TM_ErrorCodeTableContent (EcTableID, Row);
