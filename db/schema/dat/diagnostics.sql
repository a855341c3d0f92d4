-- Diagnostic measurement values.

-- Groups of values of a type; without a component or a system a group holds for any.
CREATE TABLE TB_AD_Diagnostics_LinkageGroup (
  LinkageGroupId  int NOT NULL PRIMARY KEY,
  TypeId          int NOT NULL DEFAULT 0,
  ComponentTypeId int NULL,
  SystemQualColId int NULL
);
CREATE INDEX IX_AD_Diagnostics_LinkageGroup_Type ON TB_AD_Diagnostics_LinkageGroup (TypeId);

-- The values of a group by item and qualifier; CountryId 0 is every country.
CREATE TABLE TB_AD_Diagnostics_LinkageGroupContent (
  LinkageGroupContentId int NOT NULL PRIMARY KEY,
  LinkageGroupId        int NOT NULL DEFAULT 0,
  ValueId               int NOT NULL DEFAULT 0,
  ItemMpId              int NOT NULL DEFAULT 0,
  QualColId             int NOT NULL DEFAULT 0,
  CountryId             int NOT NULL DEFAULT 0
);
CREATE INDEX IX_AD_Diagnostics_LinkageGroupContent_Group
  ON TB_AD_Diagnostics_LinkageGroupContent (LinkageGroupId, ItemMpId);

-- The countries in which a value of a group is hidden.
CREATE TABLE TB_AD_Diagnostics_LinkageGroupContent_CountryExclusion (
  LinkageGroupContentId int NOT NULL,
  CountryId             int NOT NULL,
  PRIMARY KEY (LinkageGroupContentId, CountryId)
);

-- Diagnostic values: a measurement, where it is taken and under which conditions.
CREATE TABLE TB_AD_Diagnostics_Value (
  ValueId                      int NOT NULL PRIMARY KEY,
  MeasurementValueId           int NOT NULL DEFAULT 0,
  ConnectorConditionId         int NULL,
  AdditionalTextId             int NULL,
  ManualId                     int NULL,
  ImageId                      int NULL,
  MeasurementSourceTextId      int NULL,
  MeasurementDestinationTextId int NULL,
  AdditionalConditionQualColId int NULL
);

-- A target, and the indication, warning and limit values on either side, each with its bound.
CREATE TABLE TB_AD_Diagnostics_MeasurementValue (
  MeasurementValueId      int NOT NULL PRIMARY KEY,
  MeasurementValueClassID int NULL,
  MeasuringUnitID         int NULL,
  MinLimitValue           float NULL,
  MinLimitBound           int NULL,
  MinWarnValue            float NULL,
  MinWarnBound            int NULL,
  MinIndicateValue        float NULL,
  MinIndicateBound        int NULL,
  TargetValue             float NULL,
  TargetBound             int NULL,
  MaxIndicateValue        float NULL,
  MaxIndicateBound        int NULL,
  MaxWarnValue            float NULL,
  MaxWarnBound            int NULL,
  MaxLimitValue           float NULL,
  MaxLimitBound           int NULL
);

-- Classes of measurements, with the bounds allowed for each of the seven values.
CREATE TABLE TB_AD_Diagnostics_MeasurementValueClass (
  MeasurementValueClassId  int NOT NULL PRIMARY KEY,
  Name                     varchar(450) NULL, -- enciphered
  GradientDirection        int NULL,
  AllowedMinLimitBounds    int NULL,
  AllowedMinWarnBounds     int NULL,
  AllowedMinIndicateBounds int NULL,
  AllowedTargetBounds      int NULL,
  AllowedMaxIndicateBounds int NULL,
  AllowedMaxWarnBounds     int NULL,
  AllowedMaxLimitBounds    int NULL
);

-- Units: the token and the text of the name.
CREATE TABLE TB_AD_Diagnostics_MeasuringUnit (
  MeasuringUnitId int NOT NULL PRIMARY KEY,
  UnitToken       varchar(100) NULL, -- enciphered
  TextID          int NOT NULL DEFAULT 0
);

-- The states in which a connector may be during a measurement.
CREATE TABLE TB_AD_Diagnostics_ConnectorCondition (
  ConnectorConditionID int NOT NULL PRIMARY KEY,
  TextID               int NOT NULL DEFAULT 0
);

-- Conditions: an item and qualifier with a measurement of its own.
CREATE TABLE TB_AD_Diagnostics_MeasurementCondition (
  MeasurementConditionID int NOT NULL PRIMARY KEY,
  MeasurementValueID     int NOT NULL DEFAULT 0,
  ItemMpID               int NOT NULL DEFAULT 0,
  QualColID              int NOT NULL DEFAULT 0
);

-- The conditions under which a value is measured.
CREATE TABLE TB_AD_Diagnostics_Value_MeasurementCondition (
  ValueId                int NOT NULL,
  MeasurementConditionID int NOT NULL,
  PRIMARY KEY (ValueId, MeasurementConditionID)
);

-- Texts of the diagnostic data.
CREATE TABLE TB_AD_Diagnostics_TXT (
  TextID   int NOT NULL,
  LangCode varchar(21) NOT NULL, -- enciphered code
  TextStr  varchar(2000) NULL, -- enciphered
  PRIMARY KEY (TextID, LangCode)
);
