-- The working tables of the compact calculation, by vehicle type, schedule (QualColId) and country.

-- The languages in which the host wants the stored data.
CREATE TABLE TB_Tmp_Languages (
  LangCode  varchar(20) NOT NULL,
  TypeId    int NOT NULL,
  QualColId int NOT NULL,
  CountryId int NOT NULL
);
CREATE INDEX IX_Tmp_Languages_Vehicle ON TB_Tmp_Languages (TypeId, QualColId, CountryId);

-- The parts and fluids (IsFuel) of the last point calculated. A missing part has no price or no
-- part number, and only its ids and flags.
CREATE TABLE TB_Tmp_Parts (
  TypeId          int NOT NULL,
  QualColId       int NOT NULL,
  ItemMpId        int NOT NULL,
  CountryId       int NOT NULL,
  Quantity        float NULL,
  IsFuel          bit NOT NULL,
  PartNr          varchar(100) NULL,
  PartPrice       float NULL,
  ServicePart     bit NOT NULL,
  PartId          int NULL,
  PartPriceDate   datetime NULL,
  PartPriceSource varchar(255) NULL,
  MissingPart     bit NOT NULL
);
CREATE INDEX IX_Tmp_Parts_Vehicle ON TB_Tmp_Parts (TypeId, QualColId, CountryId);

-- One row for every point that had service labour, in the order in which they were calculated.
CREATE TABLE TB_Tmp_CalcSteps (
  CalcStepId       int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
  TypeId           int NOT NULL,
  QualColId        int NOT NULL,
  CountryId        int NOT NULL,
  ServiceVisits    int NOT NULL,
  ServiceHours     float NOT NULL,
  ServicePartCosts float NOT NULL,
  WearHours        float NOT NULL,
  WearPartCosts    float NOT NULL,
  FrontTyreChanges int NOT NULL,
  RearTyreChanges  int NOT NULL,
  Km               int NOT NULL,
  Months           int NOT NULL,
  GearboxCode      varchar(1) NOT NULL,
  CountryCode      varchar(10) NOT NULL,
  StepText         varchar(max) NOT NULL
);
GO

CREATE PROCEDURE dbo.WriteCalcStep
  @TypeId int, @QualColId int, @CountryId int,
  @ServiceVisits int, @ServiceHours float, @ServicePartCosts float,
  @WearHours float, @WearPartCosts float, @FrontTyreChanges int, @RearTyreChanges int,
  @Km int, @Months int, @GearboxCode varchar(1), @CountryCode varchar(10), @StepText varchar(max)
AS
  INSERT INTO TB_Tmp_CalcSteps (
    TypeId, QualColId, CountryId, ServiceVisits, ServiceHours, ServicePartCosts,
    WearHours, WearPartCosts, FrontTyreChanges, RearTyreChanges,
    Km, Months, GearboxCode, CountryCode, StepText)
  VALUES (
    @TypeId, @QualColId, @CountryId, @ServiceVisits, @ServiceHours, @ServicePartCosts,
    @WearHours, @WearPartCosts, @FrontTyreChanges, @RearTyreChanges,
    @Km, @Months, @GearboxCode, @CountryCode, @StepText)
GO
