-- What the vehicle data knows about the items of the topic tree, beyond their names.

-- The kind of work, and so the trade, that an item calls for.
CREATE TABLE TB_Topic_ItemMp (
  ItemMpID     int NOT NULL PRIMARY KEY,
  KindOfWorkID int NOT NULL DEFAULT 0
);

-- The modules that show a main group: 1 technical manuals, 2 SOS manuals.
CREATE TABLE TB_Topic_VisibleForModul (
  MGID    int NOT NULL,
  ModulID int NOT NULL,
  PRIMARY KEY (MGID, ModulID)
);

-- Items that a workshop keeps in stock.
CREATE TABLE TB_Topic_StockItems (
  ItemMpID int NOT NULL PRIMARY KEY
);

-- Manufacturers of items.
CREATE TABLE TB_Topic_Manufacturer (
  ManufacturerID   int NOT NULL PRIMARY KEY,
  ManufacturerName varchar(450) NULL -- enciphered
);

-- The manufacturers of an item, each with its own name for it.
CREATE TABLE TB_Topic_ItemMpManufacturer (
  ItemMpID             int NOT NULL DEFAULT 0,
  ManufacturerID       int NOT NULL DEFAULT 0,
  ManufacturerItemName varchar(2000) NULL -- enciphered
);
CREATE INDEX IX_Topic_ItemMpManufacturer_Item ON TB_Topic_ItemMpManufacturer (ItemMpID);

-- The generic articles of an item, narrowed by a criterion and its value.
CREATE TABLE TB_ItemMpID_GenArt (
  ItemMpID     int NOT NULL DEFAULT 0,
  GenArtNr     int NOT NULL DEFAULT 0,
  GenKritNr    int NOT NULL DEFAULT 0,
  GenKritValue varchar(255) NULL -- enciphered code
);
CREATE INDEX IX_ItemMpID_GenArt_Item ON TB_ItemMpID_GenArt (ItemMpID);
CREATE INDEX IX_ItemMpID_GenArt_Article ON TB_ItemMpID_GenArt (GenArtNr, GenKritNr);

-- The adjustment items whose values belong to a work.
CREATE TABLE TB_Topic_ItemLT_ItemAD (
  LtItemMpID int NOT NULL DEFAULT 0,
  KorID      int NOT NULL DEFAULT 0,
  AdItemMpID int NOT NULL DEFAULT 0
);
CREATE INDEX IX_Topic_ItemLT_ItemAD_Work ON TB_Topic_ItemLT_ItemAD (LtItemMpID, KorID);

-- The adjustment item that gives the fill amount of a labour-time item.
CREATE TABLE TB_Topic_ItemLT_ItemADFill (
  LtItemMpID int NOT NULL,
  AdItemMpID int NOT NULL,
  PRIMARY KEY (LtItemMpID, AdItemMpID)
);
CREATE INDEX IX_Topic_ItemLT_ItemADFill_Adjustment ON TB_Topic_ItemLT_ItemADFill (AdItemMpID);

-- The adjustment item that gives the fluid grade of a labour-time item.
CREATE TABLE TB_Topic_ItemLT_ItemADSpec (
  LtItemMpID int NOT NULL,
  AdItemMpID int NOT NULL,
  PRIMARY KEY (LtItemMpID, AdItemMpID)
);

-- The manual items that describe a work.
CREATE TABLE TB_Topic_ItemLT_ItemTM (
  LtItemMpID int NOT NULL DEFAULT 0,
  KorID      int NOT NULL DEFAULT 0,
  TmItemMpID int NOT NULL DEFAULT 0
);
CREATE INDEX IX_Topic_ItemLT_ItemTM_Work ON TB_Topic_ItemLT_ItemTM (LtItemMpID, KorID);
