// The library's settings and its connection. Any thread may read them while another sets them.
#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "dataaccess/vexa_data.h"

namespace vexa {

class SharedText {
 public:
  std::string Get() const;
  void Set(std::string_view text);

 private:
  mutable std::mutex mutex_;
  std::string text_;
};

// Read for every text of every row, and so without a lock: a key stays in place until unloading.
class DataKey {
 public:
  std::string_view Get() const;
  void Set(std::string key);

 private:
  std::set<std::string> known_;  // Under the connection lock.
  std::atomic<const std::string*> current_ = nullptr;
};

inline constexpr int kCssInline = 100;
inline constexpr int kCssClasses = 101;

// U+00DE, which stands before and after every link target of a page.
inline constexpr std::string_view g_LinkMarker = "\xC3\x9E";
// U+00A9.
inline constexpr std::string_view g_FooterSign = "\xC2\xA9";

extern CVexaData g_VexaData;
extern DataKey g_DataKey;

extern std::atomic<bool> g_LibInitialised;
extern std::atomic<bool> g_DbConnected;
// Changes with every connect. What was cached under another value is void.
extern std::atomic<unsigned> g_ConnectionEpoch;

extern SharedText g_FieldSeparator;
extern SharedText g_RowSeparator;
extern SharedText g_MdImagePath;
extern SharedText g_DefaultLanguage;
extern std::atomic<int> g_CssFormat;
extern std::atomic<int> g_EnableLtCaching;
extern std::atomic<int> g_AdvancedLtOutput;
extern std::atomic<int> g_ImageInDb;
extern std::atomic<int> g_WiringImageInDb;

extern SharedText g_PpdbConnectionString;
extern SharedText g_CooConnectionString;
extern std::atomic<bool> g_PpdbConnectionSet;
extern std::atomic<bool> g_CooConnectionSet;

}  // namespace vexa
