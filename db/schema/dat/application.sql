-- Languages, countries and the texts of the library itself.

-- Application texts by id and language. Text 9999 holds the data key.
CREATE TABLE TB_Application_Text_Txt (
  ApplicationTxtID int NOT NULL,
  LangCode         varchar(21) NOT NULL, -- enciphered code
  TextStr          varchar(max) NULL, -- enciphered
  PRIMARY KEY (ApplicationTxtID, LangCode)
);
CREATE INDEX IX_Application_Text_Txt_Language
  ON TB_Application_Text_Txt (LangCode, ApplicationTxtID);

-- Languages; LangCompleteFilled is 1 when every text is translated.
CREATE TABLE TB_TreeLanguages (
  LangCode           varchar(21) NOT NULL PRIMARY KEY, -- enciphered code
  LangTextID         int NOT NULL DEFAULT 0,
  LangCompleteFilled bit NOT NULL DEFAULT 0
);

-- The name of a language in each language.
CREATE TABLE TB_TreeLanguages_TXT (
  LangTextID int NOT NULL,
  LangCode   varchar(21) NOT NULL, -- enciphered code
  TextStr    varchar(2000) NULL, -- enciphered
  PRIMARY KEY (LangTextID, LangCode)
);

-- Countries; ExchangeRate is the amount of the currency for one euro.
CREATE TABLE TB_TreeCountry (
  CountryID              int NOT NULL PRIMARY KEY,
  Country                varchar(10) NULL,
  SortNr                 int NOT NULL DEFAULT 0,
  Currency               varchar(10) NULL,
  ExchangeRate           float NULL,
  ISO3CountryCode        varchar(3) NULL,
  ISO3CurrencyCode       varchar(3) NULL,
  IBANNumberFormat       varchar(100) NULL,
  NatVehicleNrAddInfoKey int NULL
);
CREATE INDEX IX_TreeCountry_Code ON TB_TreeCountry (Country);

-- Names of the countries.
CREATE TABLE TB_TreeCountry_TXT (
  CountryID   int NOT NULL,
  LangCode    varchar(21) NOT NULL, -- enciphered code
  CountryName varchar(450) NULL, -- enciphered
  PRIMARY KEY (CountryID, LangCode)
);
