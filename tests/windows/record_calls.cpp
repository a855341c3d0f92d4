// record_calls <sample databases> <folder>: makes the sample call of every export through the
// shared library, as a host of this system does, so that two systems can be compared byte for byte.
//
// Each call runs on a thread of its own, in a folder <folder>/<export> that holds fresh copies of
// the databases under db/ and the empty folder out/, with the library started and connected anew.
// The folder keeps the files that the call wrote, db/coo.db, which the calls of the store change,
// and answers.txt: the status, the length of each buffer, and what the call answered.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "VexaLibs.h"
#include "platform/format.h"
#include "support/sample_call_list.h"

namespace {

namespace fs = std::filesystem;
using vexa::Arguments;
using vexa::ExportCall;

constexpr const char* kDatabases[] = {"dat", "wiring", "ppdb", "coo"};
// The only one that calls change.
constexpr const char* kWritten = "coo";

std::string ConnectionText(const char* database) {
  return vexa::Format("engine=sqlite;file=db/{0}.db;database={0}", database);
}

// Where the sweep of the tests starts each call.
void StartAndConnect() {
  int connected = 0;
  InitVexaLibs("", "", &connected);
  SetAdvancedLTOutput(0);
  SetupPPDBConnection(ConnectionText("ppdb").c_str());
  SetupCOODBConnection(ConnectionText("coo").c_str());
  char message[512];
  int length = sizeof message;
  if (SetConnectionEx2(ConnectionText("dat").c_str(), ConnectionText("wiring").c_str(), "", message,
                       &length) != VEXA_OK)
    throw std::runtime_error(message);
  SetImageInDB(1);
  SetWiringImageInDB(1);
}

std::string Record(const ExportCall& call) {
  Arguments arguments;
  const int status = call(arguments);
  std::string record = vexa::Format("{}\nstatus {}\nlengths", call.name, status);
  for (const int length : arguments.lengths) vexa::Append(record, " {}", length);
  record += "\n" + arguments.Answers() + vexa::TakeAdaptedOutput() + "\n";
  return record;
}

std::string RecordOnNewThread(const ExportCall& call) {
  std::string record;
  std::thread([&] {
    try {
      StartAndConnect();
      record = Record(call);
    } catch (const std::exception& failure) {
      record = vexa::Format("{}\nfailed: {}\n", call.name, failure.what());
    }
    // A failed connect closes the files, so that the folder can lose them.
    SetConnection(nullptr);
  }).join();
  return record;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: record_calls <sample databases> <folder>\n", stderr);
    return 2;
  }
  const fs::path sample = fs::absolute(argv[1]);
  const fs::path root = fs::absolute(argv[2]);
  for (const ExportCall& call : vexa::SampleCalls()) {
    const fs::path folder = root / call.name;
    fs::create_directories(folder / "db");
    fs::create_directory(folder / "out");
    for (const std::string database : kDatabases)
      fs::copy_file(sample / (database + ".db"), folder / "db" / (database + ".db"));
    fs::current_path(folder);
    const std::string record = RecordOnNewThread(call);
    fs::current_path(root);
    for (const std::string database : kDatabases) {
      if (database != kWritten) fs::remove(folder / "db" / (database + ".db"));
    }
    std::ofstream(folder / "answers.txt", std::ios::binary) << record;
  }
  return 0;
}
