-- Maintenance data. The services themselves are labour-time works.

-- The manual that holds the service plan of a work.
CREATE TABLE TB_MD_WorkAddOn (
  WorkID   int NOT NULL DEFAULT 0,
  ManualID int NOT NULL DEFAULT 0
);
CREATE INDEX IX_MD_WorkAddOn_Work ON TB_MD_WorkAddOn (WorkID);

-- The items whose adjustment values and manuals belong to the maintenance data.
CREATE TABLE TB_MD_AssocItems (
  ItemMpID int NOT NULL PRIMARY KEY
);
