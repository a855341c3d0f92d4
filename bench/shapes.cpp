// Writes vehicle data of the shapes that "What falls short" in docs/performance.md describes, and
// times one call on each:
//   vexa-shapes write <shape> <size> <data folder>     the data, for vexa-mkdb
//   vexa-shapes call <shape> <size> <database folder>  seconds, rows, peak MiB and status
// Shapes and their sizes:
//   exclusions K,N    K works, each excluding the head of one chain of N works
//   inclusions K,N    K works, each including the head of one chain of N works
//   maintenance-exclusions K,N, maintenance-inclusions K,N
//                     the same, calculated as maintenance works
//   diamond N         a work that includes two works, each of which includes the next two, N deep
//   sub-group N       N works of one sub group, each excluding the next and the last the first
//   catalogue 50,200  50 works over 200 small jobs, 6 deep
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <vector>

#include "VexaLibs.h"
#include "calls.h"

namespace vexa::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kType = 1;
constexpr int kSubGroup = 50;
constexpr int kServiceSubGroup = 72;
constexpr int kFirstJob = 10001;  // A job's item has the job's id.
// Maintenance work i is this plus i. It is calculated only if its item is in the service sub group.
constexpr int kMaintenanceWorks = 500;

// Type 1 in Germany, with the texts and groups that the calls read.
constexpr std::string_view kVehicle = R"([TB_TreeCountry] CountryID | Country
1 | DE
[TB_TreeRange] RangeID | MakeID
3 | 4
[TB_TreeType] TypeID | RangeID
1 | 3
[TB_Application_Text_Txt LangCode=en] ApplicationTxtID | TextStr
1 | joint
2 | Extra
[TB_LT_Kor_TXT LangCode=en] KorID | TextStr
3 | refit
7 | renew
[TB_Topic_SubGR] SGRID
50
72
[TB_Topic_MainGRSubGR] MGID | SGRID
5 | 50
7 | 72
[TB_Application_Parameter] Parameter | ParameterValue
MaintenanceGroup | 7
ServiceSubGroup  | 72
)";

struct Shape {
  std::string name;
  int k = 0, n = 0;  // "K,N", or N alone
};

Shape ParseShape(std::string_view name, const std::string& size) {
  Shape shape{std::string(name)};
  const size_t comma = size.find(',');
  if (comma == std::string::npos) {
    shape.n = std::stoi(size);
  } else {
    shape.k = std::stoi(size.substr(0, comma));
    shape.n = std::stoi(size.substr(comma + 1));
  }
  return shape;
}

// The rows of one vehicle, in the text form of the data files.
class Data {
 public:
  void Work(int work_id, int item_id, double hours) {
    Append(works_, "{} | {} | {}\n", work_id, item_id, hours);
    Append(texts_, "{} | Job {}\n", item_id, item_id);
  }
  void Excludes(int work_id, int item_id) { Append(exclusions_, "{} | {}\n", work_id, item_id); }
  void Includes(int work_id, int item_id) { Append(inclusions_, "{} | {}\n", work_id, item_id); }
  void InSubGroup(int sub_group, int item_id) {
    Append(sub_groups_, "{} | {}\n", sub_group, item_id);
  }

  void WriteTo(const fs::path& folder) const {
    fs::create_directories(folder / "dat");
    std::ofstream(folder / "dat" / "shape.txt")
        << kVehicle << "[TB_Topic_ItemMp_TXT LangCode=en] ItemMpID | TextStr\n"
        << texts_ << "[TB_LT_LT TypeID=1 KorID=7] WorkID | ItemMpID | WorkTime\n"
        << works_ << "[TB_LT_LTExclusive KorID=7] WorkID | ItemMpID\n"
        << exclusions_ << "[TB_LT_LTInclusive KorID=7 Visible=1] WorkID | ItemMpID\n"
        << inclusions_ << "[TB_Topic_SubGRItem] SGRID | ItemMpID\n"
        << sub_groups_;
  }

 private:
  std::string works_, texts_, exclusions_, inclusions_, sub_groups_;
};

// Labour-time works 1 to K, and as many maintenance works, each excluding (including) the first job
// of a chain in which each job excludes (includes) the next.
void SharedChain(const Shape& shape, Data& data) {
  const auto link = shape.name.ends_with("exclusions") ? &Data::Excludes : &Data::Includes;
  for (int j = 0; j < shape.n; ++j) {
    data.Work(kFirstJob + j, kFirstJob + j, 0.25);
    if (j + 1 < shape.n) (data.*link)(kFirstJob + j, kFirstJob + j + 1);
  }
  for (int i = 1; i <= shape.k; ++i) {
    for (const int work : {i, kMaintenanceWorks + i}) {
      data.Work(work, work, 1.5);
      (data.*link)(work, kFirstJob);
    }
    data.InSubGroup(kServiceSubGroup, kMaintenanceWorks + i);
  }
}

// Work 1 includes jobs 10001 and 10002 of level 1; each job of a level includes both of the next.
void Diamond(const Shape& shape, Data& data) {
  data.Work(1, 1, 1.5);
  for (int level = 0; level < shape.n; ++level) {
    for (const int job : {kFirstJob + 2 * level, kFirstJob + 2 * level + 1}) {
      data.Work(job, job, 0.25);
      if (level == 0) data.Includes(1, job);
      if (level + 1 < shape.n) {
        data.Includes(job, kFirstJob + 2 * level + 2);
        data.Includes(job, kFirstJob + 2 * level + 3);
      }
    }
  }
}

void SubGroupChain(const Shape& shape, Data& data) {
  for (int j = 0; j < shape.n; ++j) {
    data.Work(kFirstJob + j, kFirstJob + j, 0.25);
    data.Excludes(kFirstJob + j, kFirstJob + (j + 1) % shape.n);
    data.InSubGroup(kSubGroup, kFirstJob + j);
  }
}

// Six levels of 50, 50, 40, 30, 20 and 10 jobs of 0.1 to 0.5 hours. A job excludes two of the next
// level and includes a third; each of the K works excludes three jobs of the first level and
// includes one. So each job is reached from many works, along several paths.
void Catalogue(const Shape& shape, Data& data) {
  const std::vector<int> sizes = {50, 50, 40, 30, 20, 10};
  std::vector<int> first(sizes.size());
  std::exclusive_scan(sizes.begin(), sizes.end(), first.begin(), kFirstJob);
  if (first.back() + sizes.back() - kFirstJob != shape.n)
    throw std::runtime_error("the catalogue has 200 jobs");
  const auto job = [&](size_t level, int n) { return first[level] + n % sizes[level]; };
  for (size_t level = 0; level < sizes.size(); ++level) {
    for (int n = 0; n < sizes[level]; ++n) {
      data.Work(job(level, n), job(level, n), 0.1 * (1 + n % 5));
      if (level + 1 == sizes.size()) continue;
      data.Excludes(job(level, n), job(level + 1, n));
      data.Excludes(job(level, n), job(level + 1, 3 * n + 1));
      data.Includes(job(level, n), job(level + 1, 7 * n + 2));
    }
  }
  for (int i = 1; i <= shape.k; ++i) {
    data.Work(i, i, 1.5);
    for (const int n : {i, 3 * i + 1, 7 * i + 2}) data.Excludes(i, job(0, n));
    data.Includes(i, job(0, 11 * i + 3));
  }
}

void Write(const Shape& shape, const fs::path& folder) {
  Data data;
  if (shape.name.ends_with("clusions")) {
    SharedChain(shape, data);
  } else if (shape.name == "diamond") {
    Diamond(shape, data);
  } else if (shape.name == "sub-group") {
    SubGroupChain(shape, data);
  } else if (shape.name == "catalogue") {
    Catalogue(shape, data);
  } else {
    throw std::runtime_error("no such shape: " + shape.name);
  }
  data.WriteTo(folder);
}

// Asks for the result's length, which computes it, and copies it from the held result.
struct Answer {
  int status = 0;
  std::string text;
};

template <typename CallFunction>
Answer Receive(CallFunction call) {
  int length = 0;
  Answer answer{call(nullptr, &length)};
  if (answer.status != VEXA_BUFFER_TOO_SMALL) return answer;
  answer.text.resize(length);
  answer.status = call(answer.text.data(), &length);
  answer.text.resize(length - 1);
  return answer;
}

Answer Calculate(std::vector<int> ids) {
  return Receive([&](char* buffer, int* length) {
    return GetInWorkCalc(kType, 0, 0, ids.data(), static_cast<int>(ids.size()), 1, "en", "DE",
                         buffer, length);
  });
}

std::vector<int> Ids(int first, int count, int sign) {
  std::vector<int> ids(count);
  std::iota(ids.begin(), ids.end(), first);
  for (int& id : ids) id *= sign;
  return ids;
}

Answer CallOn(const Shape& shape) {
  if (shape.name.starts_with("maintenance"))
    return Calculate(Ids(kMaintenanceWorks + 1, shape.k, -1));
  if (shape.name.ends_with("clusions") || shape.name == "catalogue")
    return Calculate(Ids(1, shape.k, 1));
  if (shape.name == "diamond") return Calculate({1});
  if (shape.name == "sub-group") {
    return Receive([](char* buffer, int* length) {
      return GetLtExclusive4(kType, 0, kSubGroup, "en", "DE", buffer, length);
    });
  }
  throw std::runtime_error("no such shape: " + shape.name);
}

double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Call(const Shape& shape, const std::string& folder) {
  ConnectTo(folder);
  const auto start = std::chrono::steady_clock::now();
  const Answer answer = CallOn(shape);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::cout << Format("{} {}: {:.3f} s, {} rows, peak {:.0f} MiB, status {}\n", shape.name,
                      shape.k ? Format("{},{}", shape.k, shape.n) : Format("{}", shape.n),
                      seconds.count(), std::ranges::count(answer.text, '\n'), PeakMebibytes(),
                      answer.status);
}

}  // namespace
}  // namespace vexa::bench

int main(int argc, char** argv) try {
  const std::string_view mode = argc == 5 ? argv[1] : "";
  if (mode != "write" && mode != "call")
    throw std::runtime_error("usage: vexa-shapes write|call <shape> <size> <folder>");
  const vexa::bench::Shape shape = vexa::bench::ParseShape(argv[2], argv[3]);
  if (mode == "write") {
    vexa::bench::Write(shape, argv[4]);
  } else {
    vexa::bench::Call(shape, argv[4]);
  }
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
