/* The status codes that the exports return. */
#ifndef VEXALIBS_STATUS_H
#define VEXALIBS_STATUS_H

enum VexaStatus {
  VEXA_OK = 0,
  /** An output file cannot be created or written. */
  VEXA_FILE_ERROR = 2,
  /** InitVexaLibs has not been called. */
  VEXA_NOT_INITIALISED = 5,
  /** VEXA_FAILED, as Upd_COO_CalcLog and Get_COO_ScenarioCalculation report it. */
  VEXA_COO_FAILED = 6,
  /** No connection is open, or a connect failed. */
  VEXA_NOT_CONNECTED = 10,
  /** An element of a technical manual has no text in the language. */
  VEXA_MANUAL_TEXT_MISSING = 13,
  /** GetVtNumbers was asked for a language other than "de". */
  VEXA_LANGUAGE_NOT_SUPPORTED = 50,
  /** An argument cannot be used, or leads to an amount that is not finite. */
  VEXA_BAD_ARGUMENT = 87,
  /**
   * SetDefaultLanguage was given a language code of more than three characters. No other export
   * checks the length: to them a longer code is a language that the data does not know, which
   * VexaLibs.h describes.
   */
  VEXA_LANGUAGE_TOO_LONG = 111,
  /** The buffer is too small; its length now holds the room needed. */
  VEXA_BUFFER_TOO_SMALL = 234,
  /** VEXA_FAILED, as the image exports and two part-information exports report it. */
  VEXA_INTERNAL_ERROR = 547,
  /** The database has no such image. */
  VEXA_IMAGE_NOT_FOUND = 1006,
  /** A cost calculation was asked for with a span or step that cannot be calculated. */
  VEXA_BAD_CALCULATION_RANGE = 1013,
  /** Any other failure, such as a null pointer or a lack of memory. */
  VEXA_FAILED = 6000,
  /** The calculation state holds no result. */
  VEXA_NO_STORED_RESULT = 6001,
  /** A part or fluid of a compact calculation has no price or no part number. */
  VEXA_PART_MISSING = 6002,
  /** The parts of a compact calculation could not be stored after such a missing part. */
  VEXA_PARTS_COPY_FAILED = 6003,
  /** A key id is not above 0, or another id or a count is below 0. */
  VEXA_BAD_ID = 6006,
  /** A work-calculation data set names a position that yields no work. */
  VEXA_UNKNOWN_POSITION = 6008,

  /** The database that the call needs has no connection text, or cannot be reached. */
  VEXA_DB_UNAVAILABLE = 7001,
  /** The database refused or failed a statement. */
  VEXA_DB_STATEMENT_FAILED = 7002,
  /** The embedded engine does not know a construct of a statement. */
  VEXA_DB_DIALECT = 7003
};

#endif
