-- The drawings of the wiring database.

-- The names of the images and drawings that groups and manuals refer to.
CREATE TABLE TB_Image (
  ImageID   int NOT NULL PRIMARY KEY,
  ImageName varchar(450) NULL -- enciphered
);

-- The bytes of the drawings, by name.
CREATE TABLE TB_WiringSVG (
  SVGName varchar(450) NOT NULL PRIMARY KEY, -- enciphered
  SVGData varbinary(max) NULL
);

-- The labelled elements of a drawing and the items that they lead to.
CREATE TABLE TB_Image_LinkContent (
  ImageID         int NOT NULL DEFAULT 0,
  ToolTipItemMpID int NOT NULL DEFAULT 0,
  LinkedItemMpID  int NOT NULL DEFAULT 0,
  LinkType        int NOT NULL DEFAULT 0
);
CREATE INDEX IX_Image_LinkContent_Image ON TB_Image_LinkContent (ImageID);
