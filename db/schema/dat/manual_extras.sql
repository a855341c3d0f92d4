-- What only the manuals of the vehicle data have.

-- The languages in which a manual exists.
CREATE TABLE TB_TM_ManualLanguages (
  ManualID int NOT NULL,
  LangCode varchar(21) NOT NULL, -- enciphered code
  PRIMARY KEY (ManualID, LangCode)
);

-- The work whose time a work-time element of a manual shows.
CREATE TABLE TB_TM_LtContent (
  ContentID int NOT NULL DEFAULT 0,
  ItemMpID  int NOT NULL DEFAULT 0,
  KorID     int NOT NULL DEFAULT 0
);
CREATE INDEX IX_TM_LtContent_Content ON TB_TM_LtContent (ContentID);

-- The generic articles behind a hotspot of a picture.
CREATE TABLE TB_TM_HotspotGenArt (
  Picture      varchar(450) NULL, -- enciphered
  HotspotID    int NOT NULL DEFAULT 0,
  GenArtNr     int NOT NULL DEFAULT 0,
  GenKritNr    int NOT NULL DEFAULT 0,
  GenKritValue varchar(255) NULL -- enciphered
);
CREATE INDEX IX_TM_HotspotGenArt_Picture ON TB_TM_HotspotGenArt (Picture, HotspotID);
