-- Texts of the search terms and search groups under which qualifiers are found.

-- Search terms.
CREATE TABLE TB_Search_QualID_TXT (
  QualID   int NOT NULL,
  LangCode varchar(21) NOT NULL, -- enciphered code
  TextStr  varchar(2000) NULL, -- enciphered
  PRIMARY KEY (QualID, LangCode)
);

-- Search groups.
CREATE TABLE TB_SearchQualColGr_TXT (
  QualGrpID int NOT NULL,
  LangCode  varchar(21) NOT NULL, -- enciphered code
  TextStr   varchar(2000) NULL, -- enciphered
  PRIMARY KEY (QualGrpID, LangCode)
);
