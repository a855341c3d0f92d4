-- The settings that come with the data.

-- Named settings; a name that lists groups has one row for each group id.
CREATE TABLE TB_Application_Parameter (
  Parameter      varchar(100) NOT NULL,
  ParameterValue varchar(255) NULL
);
CREATE INDEX IX_Application_Parameter_Parameter ON TB_Application_Parameter (Parameter);
