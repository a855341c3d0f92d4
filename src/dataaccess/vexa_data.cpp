#include "dataaccess/vexa_data.h"

#include <algorithm>
#include <array>

#include "dataaccess/connection_pool.h"
#include "platform/format.h"

namespace vexa {
namespace {

// In the order of Source.
constexpr std::array kSourceNames = {"DAT", "Wiring", "Images", "PPDB", "COO"};

constexpr size_t IndexOf(Source source) { return static_cast<size_t>(source); }

CVexaException Unavailable(Source source, std::string_view reason) {
  return {VEXA_DB_UNAVAILABLE, Format("{}: {}", kSourceNames[IndexOf(source)], reason)};
}

// Whatever a back end says about a failed connect passes through here.
std::unique_ptr<Connection> ConnectSource(const CVexaData::Connector& connector, Source source,
                                          const ConnectionTarget& target) {
  try {
    return connector(target);
  } catch (const CVexaException& failure) {
    throw Unavailable(source, HidePasswords(failure.what(), target.text));
  }
}

std::optional<std::string> FirstBytes(const RecordSet& rows) {
  if (rows.empty() || rows[0].IsNull(0)) return std::nullopt;
  return rows[0].Text(0);
}

}  // namespace

// What one Open has connected. A statement that is running keeps it alive beyond a Close.
class CVexaData::Pools {
 public:
  Pools(const ConnectionTexts& texts, int timeout_seconds, const Connector& connector)
      : texts_{texts.dat, texts.wiring, texts.images, texts.ppdb, texts.coo} {
    if (texts.dat.empty()) throw Unavailable(Source::kDat, "no connection text is set");
    for (size_t i = 0; i < texts_.size(); ++i) {
      if (texts_[i].empty()) continue;
      const auto source = static_cast<Source>(i);
      pools_[i].emplace([connector, source, target = Target(source, timeout_seconds)] {
        return ConnectSource(connector, source, target);
      });
    }
  }

  const std::string& TextOf(Source source) const { return texts_[IndexOf(source)]; }

  ConnectionPool& Of(Source source) {
    if (source == Source::kImages && TextOf(source).empty()) source = Source::kDat;
    std::optional<ConnectionPool>& pool = pools_[IndexOf(source)];
    if (!pool) throw Unavailable(source, "no connection text is set");
    return *pool;
  }

 private:
  ConnectionTarget Target(Source source, int timeout_seconds) const {
    ConnectionTarget target{TextOf(source), source == Source::kCoo, timeout_seconds};
    for (const std::string& text : texts_) {
      if (!text.empty() && text != target.text && std::ranges::count(target.neighbours, text) == 0)
        target.neighbours.push_back(text);
    }
    return target;
  }

  const std::array<std::string, kSourceNames.size()> texts_;
  std::array<std::optional<ConnectionPool>, kSourceNames.size()> pools_;
};

void CVexaData::Open(const ConnectionTexts& texts, int timeout_seconds) {
  Close();
  std::unique_lock lock(mutex_);
  const Connector connector = connector_;
  lock.unlock();
  ReplacePools(std::make_shared<Pools>(texts, timeout_seconds, connector));
}

void CVexaData::Close() { ReplacePools(nullptr); }

RecordSet CVexaData::OpenSet(const Sql& query, Source source) {
  return CurrentPools()->Of(source).Query(query.text());
}

std::string CVexaData::GetSingleValue(const Sql& query, Source source) {
  const RecordSet rows = OpenSet(query, source);
  return rows.empty() ? std::string() : rows[0].Text(0);
}

int CVexaData::GetIntValue(const Sql& query, Source source) {
  const RecordSet rows = OpenSet(query, source);
  return rows.empty() ? 0 : rows[0].Int(0);
}

double CVexaData::GetDoubleValue(const Sql& query, Source source) {
  const RecordSet rows = OpenSet(query, source);
  return rows.empty() ? 0 : rows[0].Double(0);
}

RecordSet CVexaData::ExecuteQuery(const Sql& batch, Source source) {
  return CurrentPools()->Of(source).Execute(batch.text());
}

std::optional<std::string> CVexaData::GetImage(std::string_view name) {
  return FirstBytes(OpenSet(
      MakeQuery("GetImageQuery", "SELECT ImageData FROM TB_Image WHERE ImageName = {}", name),
      Source::kImages));
}

std::optional<std::string> CVexaData::GetWiringSVG(std::string_view name) {
  return FirstBytes(OpenSet(
      MakeQuery("GetWiringSVGQuery", "SELECT SVGData FROM TB_WiringSVG WHERE SVGName = {}", name),
      Source::kWiring));
}

std::string CVexaData::GetConnectionString(Source source) const {
  const std::lock_guard lock(mutex_);
  return pools_ ? pools_->TextOf(source) : std::string();
}

void CVexaData::SetConnector(Connector connector) {
  const std::lock_guard lock(mutex_);
  connector_ = std::move(connector);
}

std::shared_ptr<CVexaData::Pools> CVexaData::CurrentPools() const {
  const std::lock_guard lock(mutex_);
  if (!pools_) throw CVexaException(VEXA_DB_UNAVAILABLE, "no connection is open");
  return pools_;
}

// The former pools leave in the parameter, and so close outside the lock.
void CVexaData::ReplacePools(std::shared_ptr<Pools> pools) {
  const std::lock_guard lock(mutex_);
  pools_.swap(pools);
}

}  // namespace vexa
