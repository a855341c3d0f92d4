/* A host that goes from a VIN to a running cost. Usage: tour <sample folder> <output folder> */
#include <VexaLibs.h>
#include <pthread.h>
#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char* const kLanguage = "en";

static const char* output_folder;

/* The sample's results are small. A host that cannot know calls again after status 234. */
static char result[1 << 16];
static int result_length;

/* The last two arguments of an export that gives a text. */
#define INTO_RESULT result, (result_length = sizeof result, &result_length)

#define CHECK(call) Check(call, #call)

static void Check(int status, const char* call) {
  if (status == VEXA_OK) return;
  fprintf(stderr, "status %d from %s\n", status, call);
  exit(EXIT_FAILURE);
}

/* A field of the result, or "" when there is none. The text lasts for the next seven calls. */
static const char* Field(int row, int column) {
  static char fields[8][256];
  static unsigned next;
  char* field = fields[next++ % 8];
  const char* at = result;
  for (; row > 0 && *at; ++at) row -= *at == '\n';
  for (; column > 0 && *at; ++at) column -= *at == '\t';
  snprintf(field, sizeof fields[0], "%.*s", (int)strcspn(at, "\t\n"), at);
  return field;
}

static int RowCount(void) {
  int rows = 0;
  for (const char* at = result; *at; ++at) rows += *at == '\n';
  return rows;
}

static void Connect(const char* folder) {
  static const char* const names[] = {"dat", "wiring", "ppdb", "coo"};
  char texts[4][1024];
  char message[256];
  int message_length = sizeof message;
  int connected;
  for (int i = 0; i < 4; ++i) {
    snprintf(texts[i], sizeof texts[i], "engine=sqlite;file=%s/%s.db;database=%s", folder, names[i],
             names[i]);
  }
  CHECK(InitVexaLibs("", "", &connected));
  CHECK(SetupPPDBConnection(texts[2]));
  CHECK(SetupCOODBConnection(texts[3]));
  if (SetConnectionEx2(texts[0], texts[1], "", message, &message_length) != VEXA_OK) {
    fprintf(stderr, "cannot connect: %s\n", message);
    exit(EXIT_FAILURE);
  }
}

static void DescribeData(void) {
  CHECK(GetDatabaseUpdateDate(INTO_RESULT));
  printf("Data of %s for", result);
  CHECK(GetCountries(kLanguage, INTO_RESULT));
  for (int row = 0; row < RowCount(); ++row) printf("%s %s", row ? "," : "", Field(row, 2));
  printf("\n");
}

/* Walks from make to range to type, taking the first row that the filters leave at each level. */
static int FindCar(const char* range_name, const KeyValuePair* filter) {
  static char values[1 << 16];
  int values_length = sizeof values;
  CHECK(GetVtMakesInt(1, 0, 0, range_name, "", 0, &filter, 1, kLanguage, "DE", INTO_RESULT));
  const int make_id = atoi(Field(0, 0));
  printf("%s", Field(0, 1));
  CHECK(GetVtRangesInt(make_id, 1, 0, 0, range_name, "", 0, &filter, 1, kLanguage, "DE",
                       INTO_RESULT));
  const int range_id = atoi(Field(0, 0));
  printf(" > %s", Field(0, 1));
  CHECK(GetVtTypesInt(range_id, 1, 0, 0, "", 0, &filter, 1, kLanguage, "DE", INTO_RESULT, values,
                      &values_length));
  printf(" > %s, type %s\n", Field(0, 1), Field(0, 0));
  return atoi(Field(0, 0));
}

/* The same car twice: by what its owner knows of it, and by its VIN. */
static int IdentifyCar(void) {
  const KeyValuePair power = {"5", "85"};
  const KeyValuePair vin = {"VIN", "XALSP16D4KA012345"};
  printf("A Sprig with %s kW: ", power.value);
  FindCar("Sprig", &power);
  printf("VIN %s: ", vin.value);
  return FindCar("", &vin);
}

/* A vehicle's works, the time of one, and the works that make that up, itself being the first. */
static void TimeWork(int type_id) {
  const int belt_drives = 12, timing_belt = 110, renew = 7;
  CHECK(GetLtWorkList3Int(type_id, 0, kLanguage, "DE", INTO_RESULT));
  printf("%d works, among them", RowCount());
  CHECK(GetLtWorkListInt(type_id, 0, belt_drives, kLanguage, "DE", INTO_RESULT));
  for (int row = 0; row < RowCount(); ++row) printf("%s %s", row ? "," : "", Field(row, 2));
  printf("\n");
  CHECK(GetLtItems(type_id, 0, timing_belt, renew, kLanguage, "DE", INTO_RESULT));
  printf("%s: %s h\n", Field(0, 2), Field(0, 1));
  const int work_id = atoi(Field(0, 0));
  CHECK(GetLtExclusive(type_id, 0, work_id, kLanguage, "DE", INTO_RESULT));
  for (int row = 0; row < RowCount(); ++row) printf("  %s h %s\n", Field(row, 1), Field(row, 2));
}

/* The hours that the charged lines of a calculation add up to. */
static double HoursOfJob(int type_id, const int* works, int count, int full_calc) {
  double hours = 0;
  CHECK(GetInWorkCalc(type_id, 0, 0, works, count, full_calc, kLanguage, "DE", INTO_RESULT));
  for (int row = 0; row < RowCount(); ++row) hours += atof(Field(row, 6));
  return hours;
}

/* Timing belt and coolant pump overlap, and what they share is charged once. */
static void PriceJob(int type_id) {
  const int works[] = {5, 9};
  const double hourly_rate = 110;
  const double apart = HoursOfJob(type_id, works, 2, 0);
  const double hours = HoursOfJob(type_id, works, 2, 1);
  double parts = 0;
  printf("Timing belt and coolant pump: %.2f h together, %.2f h apart\n  with", hours, apart);
  CHECK(GetInPartInfoByWorkIds2(type_id, 0, 0, works, 2, kLanguage, "DE", VEXA_PARTS_ALL,
                                INTO_RESULT));
  for (int row = 0; row < RowCount(); ++row) {
    printf("%s %s x %s", row ? "," : "", Field(row, 14), Field(row, *Field(row, 8) ? 8 : 2));
    parts += atof(Field(row, 14)) * atof(Field(row, 11));
  }
  printf("\n  labour %.2f + parts %.2f = %.2f EUR\n", hours * hourly_rate, parts,
         hours * hourly_rate + parts);
}

/* A file in the output folder. The text lasts until the next call. */
static const char* OutputPath(const char* name) {
  static char path[1024];
  snprintf(path, sizeof path, "%s/%s", output_folder, name);
  return path;
}

static void WriteServicePages(int type_id) {
  enum { kInspection = -35, kEngineData = 2200 };
  static const int add_ons[] = {-38, -39, -40};
  CHECK(SetImageInDB(1));
  CHECK(GetImage("SelectBox.gif", OutputPath("SelectBox.gif")));
  CHECK(GetMdManual(kInspection, add_ons, 3, kLanguage, INTO_RESULT));
  CHECK(GetMdManualHtml(kInspection, add_ons, 3, 1, kLanguage, OutputPath("service_plan.html")));
  printf("Service plan of %d steps: %s\n", RowCount(), OutputPath("service_plan.html"));
  CHECK(GetAdHtmlInt(type_id, kEngineData, kLanguage, OutputPath("adjustment_data.html"),
                     output_folder, "./", 1, "DE"));
  printf("Adjustment data of the engine: %s\n", OutputPath("adjustment_data.html"));
}

static void WriteManuals(int type_id) {
  enum { kTimingBeltManual = 2600, kWiringScheme = 2600 };
  CHECK(GetTmManualHtmlInt(type_id, kTimingBeltManual, kLanguage, OutputPath("manual.html"),
                           output_folder, "./", "DE"));
  printf("Manual of the timing belt: %s\n", OutputPath("manual.html"));
  CHECK(GetTmWiringData(output_folder, kLanguage, kWiringScheme, INTO_RESULT));
  printf("Wiring files in %s, for the viewer at %s\n", output_folder, result);
}

static const char* const kRun = "tour";

/* Follows a calculation's progress, as a progress bar would, until it has ended or failed. */
static void* WatchProgress(void* steps_seen) {
  int steps, position, type, has_result, failed;
  do {
    sched_yield(); /* A real host would sleep between two looks. */
    CHECK(Get_COO_CalcState1(kRun, &steps, &position, &type, &has_result, &failed));
  } while (!failed && (steps == 0 || position < steps));
  *(int*)steps_seen = position;
  return NULL;
}

/* The total of the bill's line at a position of its layout. */
static double BillLine(int position) {
  for (int row = 0; row < RowCount(); ++row) {
    if (atoi(Field(row, 10)) == position) return atof(Field(row, 3));
  }
  return 0;
}

static void CalculateRunningCost(int type_id) {
  enum {
    kFixedSchedule = 30,
    kHatchback = 10,
    kKm = 120000,
    kMonths = 48,
    kPackage = 1,
    kCompany = 1
  };
  pthread_t watcher;
  int steps = 0;
  CHECK(DeL_COO_CalcState(kRun));
  CHECK(Set_COO_CalcState(kRun));
  CHECK(pthread_create(&watcher, NULL, WatchProgress, &steps));
  CHECK(Get_COO_SingleCalculation(type_id, kFixedSchedule, kHatchback, "DE", kLanguage, kKm, 0,
                                  kMonths, 0, 0, 0, 0, kPackage, kCompany, 0, 0, "DE", kRun, 1,
                                  NULL, 0, VEXA_WAGE_OF_PACKAGE, INTO_RESULT, 0));
  CHECK(pthread_join(watcher, NULL));
  CHECK(DeL_COO_CalcState(kRun));
  printf("Running cost over %d km and %d months, followed to step %d from a second thread\n", kKm,
         kMonths, steps);
  printf("  service %.2f, tyres %.2f, wear %.2f, additions %.2f, tax %.2f\n", BillLine(10),
         BillLine(18), BillLine(25), BillLine(9000), BillLine(9997));
  printf("  total %.2f EUR, or %.4f a kilometre\n", BillLine(9998), BillLine(9999));
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: tour <sample folder> <output folder>\n");
    return EXIT_FAILURE;
  }
  output_folder = argv[2];
  Connect(argv[1]);
  DescribeData();
  const int type_id = IdentifyCar();
  TimeWork(type_id);
  PriceJob(type_id);
  WriteServicePages(type_id);
  WriteManuals(type_id);
  CalculateRunningCost(type_id);
  return EXIT_SUCCESS;
}
