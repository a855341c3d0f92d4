-- What a user saves of a calculation, and the state of calculations that are running.

-- The vehicle and the choices of a saved calculation.
CREATE TABLE TB_COO_Calculation (
  CalcID        int NOT NULL IDENTITY(1, 1) PRIMARY KEY,
  UserID        int NOT NULL DEFAULT 0,
  TypeID        int NOT NULL DEFAULT 0,
  COOGroup      int NOT NULL DEFAULT 0,
  BodyQualColID int NOT NULL DEFAULT 0,
  CountryID     int NOT NULL DEFAULT 0,
  VehicleCalcID varchar(max) NULL,
  SessionID     varchar(max) NULL
);
CREATE INDEX IX_COO_Calculation_User ON TB_COO_Calculation (UserID);

-- The works whose interval or time the user changed; a maintenance work has a negative id.
CREATE TABLE TB_COO_Calc_Intervall (
  CalcID   int NOT NULL,
  WorkID   int NOT NULL,
  ItemMpID int NOT NULL DEFAULT 0,
  KorID    int NOT NULL DEFAULT 0,
  KmInt    int NOT NULL DEFAULT 0,
  MonthInt int NOT NULL DEFAULT 0,
  KmMin    int NOT NULL DEFAULT 0,
  MonthMin int NOT NULL DEFAULT 0,
  KmMax    int NOT NULL DEFAULT 0,
  MonthMax int NOT NULL DEFAULT 0,
  Time     float NOT NULL DEFAULT 0,
  Deleted  bit NOT NULL DEFAULT 0,
  PRIMARY KEY (CalcID, WorkID)
);

-- The parts that the user chose or priced.
CREATE TABLE TB_COO_Calc_PartPrices (
  CalcID      int NOT NULL,
  PartPriceID int NOT NULL DEFAULT 0,
  ItemMpID    int NOT NULL DEFAULT 0,
  Selected    bit NOT NULL DEFAULT 0,
  PartPrice   float NOT NULL DEFAULT 0
);
CREATE INDEX IX_COO_Calc_PartPrices_Calculation ON TB_COO_Calc_PartPrices (CalcID);

-- The tyres that the user chose or priced; season 0 stands for any.
CREATE TABLE TB_COO_Calc_TyrePrices (
  CalcID    int NOT NULL,
  TyreID    int NOT NULL DEFAULT 0,
  SeasonID  int NOT NULL DEFAULT 0,
  ItemMpID  int NOT NULL DEFAULT 0,
  Selected  bit NOT NULL DEFAULT 0,
  TyrePrice float NOT NULL DEFAULT 0
);
CREATE INDEX IX_COO_Calc_TyrePrices_Calculation ON TB_COO_Calc_TyrePrices (CalcID);

-- A flat rate that takes the place of all services.
CREATE TABLE TB_COO_Calc_ServiceFlat (
  CalcID    int NOT NULL PRIMARY KEY,
  Price     float NOT NULL DEFAULT 0,
  SingleUse int NOT NULL DEFAULT 0,
  KmInt     int NOT NULL DEFAULT 0,
  MonthInt  int NOT NULL DEFAULT 0,
  KmMin     int NOT NULL DEFAULT 0,
  MonthMin  int NOT NULL DEFAULT 0,
  KmMax     int NOT NULL DEFAULT 0,
  MonthMax  int NOT NULL DEFAULT 0
);

-- A user's named entries; a name is at most 199 characters of up to four bytes.
CREATE TABLE TB_COO_History (
  HistoryID int NOT NULL IDENTITY(1, 1) PRIMARY KEY,
  UserID    int NOT NULL DEFAULT 0,
  Name      varchar(796) NULL,
  SaveDate  datetime NULL,
  CalcData  varchar(max) NULL
);
CREATE INDEX IX_COO_History_User ON TB_COO_History (UserID);

-- The progress, failure and result of a run, under an id that the host chooses.
CREATE TABLE TB_COO_Calc_Result (
  CalcResultID varchar(900) NOT NULL PRIMARY KEY,
  CurrentPos   int NOT NULL DEFAULT 0,
  MaxPos       int NOT NULL DEFAULT 0,
  CurrentType  int NOT NULL DEFAULT 0,
  ExOccured    bit NOT NULL DEFAULT 0,
  ExParams     varchar(max) NULL,
  CalcData     varchar(max) NULL
);

-- The host's log of calculations: it adds the rows, and the library only sets the two values.
CREATE TABLE TB_CalcLog (
  SessionID varchar(900) NOT NULL,
  OrigValue float NULL,
  CtrlValue float NULL
);
CREATE INDEX IX_CalcLog_Session ON TB_CalcLog (SessionID);
