-- Qualifiers tell the variants of an item apart. A body is a qualifier too; 0 is the generic one.

-- Texts of the qualifiers.
CREATE TABLE TB_Qual_Qual_TXT (
  QualColID int NOT NULL DEFAULT 0,
  LangCode  varchar(21) NOT NULL, -- enciphered code
  TextStr   varchar(2000) NULL, -- enciphered
  PRIMARY KEY (QualColID, LangCode)
);

-- The search terms under which a qualifier is found, each in a search group.
CREATE TABLE TB_SearchQualColID_QualID (
  QualColID int NOT NULL DEFAULT 0,
  QualID    int NOT NULL DEFAULT 0,
  QualGrpID int NOT NULL DEFAULT 0
);
CREATE INDEX IX_SearchQualColID_QualID_Qualifier ON TB_SearchQualColID_QualID (QualColID, QualID);
