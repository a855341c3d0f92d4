-- Service positions: works and parts that are the same for every vehicle type.

-- Service positions with their time in hours.
CREATE TABLE TB_LT_ServicePosition (
  ServicePositionID int NOT NULL PRIMARY KEY,
  ItemMpID          int NOT NULL DEFAULT 0,
  KorID             int NOT NULL DEFAULT 0,
  QualColID         int NOT NULL DEFAULT 0,
  WorkTime          float NOT NULL DEFAULT 0,
  CompositeTime     bit NOT NULL DEFAULT 0
);
CREATE INDEX IX_LT_ServicePosition_Item ON TB_LT_ServicePosition (ItemMpID, KorID);

-- Works whose time a service position does not contain.
CREATE TABLE TB_LT_ServicePositionExcl (
  ServicePositionID int NOT NULL DEFAULT 0,
  ItemMpID          int NOT NULL DEFAULT 0,
  KorID             int NOT NULL DEFAULT 0,
  EssentialPart     bit NOT NULL DEFAULT 0
);
CREATE INDEX IX_LT_ServicePositionExcl_Position ON TB_LT_ServicePositionExcl (ServicePositionID);

-- Works whose time a service position contains.
CREATE TABLE TB_LT_ServicePositionIncl (
  ServicePositionID int NOT NULL DEFAULT 0,
  ItemMpID          int NOT NULL DEFAULT 0,
  KorID             int NOT NULL DEFAULT 0,
  Visible           bit NOT NULL DEFAULT 0,
  EssentialPart     bit NOT NULL DEFAULT 0
);
CREATE INDEX IX_LT_ServicePositionIncl_Position ON TB_LT_ServicePositionIncl (ServicePositionID);

-- The parts, and sets of parts, that an item carries as a service position.
CREATE TABLE TB_LT_ServicePositionPart (
  ServicePositionPartID int NOT NULL PRIMARY KEY,
  ItemMpID              int NOT NULL DEFAULT 0,
  QualColID             int NOT NULL DEFAULT 0,
  IsSet                 bit NOT NULL DEFAULT 0,
  Amount                int NOT NULL DEFAULT 0,
  KindOfPartID          int NULL
);
CREATE INDEX IX_LT_ServicePositionPart_Item ON TB_LT_ServicePositionPart (ItemMpID);

-- The members (ServiceSetPartID) of a set of service parts (ServicePartID).
CREATE TABLE TB_LT_ServicePositionPartSet (
  ServicePartID    int NOT NULL,
  ServiceSetPartID int NOT NULL,
  PRIMARY KEY (ServicePartID, ServiceSetPartID)
);
