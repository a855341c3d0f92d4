// CVexaData and its pools, over connections that answer with their own number.
#include <atomic>
#include <latch>
#include <thread>

#include "dataaccess/vexa_data.h"
#include "support.h"

namespace vexa {
namespace {

using testing::ElementsAre;

// Replaces the real connector with one that makes numbered connections. made_ counts those made so
// far and open_ those alive, so a test can tell from a number which connection served a call and
// whether one was dropped.
class Pool : public testing::Test {
 protected:
  class NumberedConnection : public Connection {
   public:
    explicit NumberedConnection(Pool& test) : test_(test), number_(++test.made_) { ++test_.open_; }
    ~NumberedConnection() override { --test_.open_; }

    RecordSet Query(std::string_view sql) override {
      // The flag is set for as long as the statement runs, hook included. A second caller on the
      // same connection finds it set and fails the test.
      EXPECT_FALSE(busy_.exchange(true)) << "two threads share a connection";
      if (sql == "hook") test_.hook_();
      busy_ = false;
      if (sql == "refuse") throw CVexaException(VEXA_DB_STATEMENT_FAILED, "refused");
      if (sql == "lose") throw CVexaException(VEXA_DB_UNAVAILABLE, "lost");
      if (sql == "exhaust") throw std::bad_alloc();
      RecordSet rows({"Number"});
      rows.AddInteger(number_);
      return rows;
    }
    RecordSet Execute(std::string_view batch) override { return Query(batch); }

   private:
    Pool& test_;
    const int number_;
    std::atomic<bool> busy_ = false;
  };

  Pool() {
    // on_connect_ runs before the connection is made, so a throw there uses up no number and
    // leaves open_ as it was.
    data_.SetConnector([this](const ConnectionTarget& target) {
      on_connect_(target);
      return std::make_unique<NumberedConnection>(*this);
    });
    data_.Open({.dat = "d"}, 15);
  }

  int Number(Source source = Source::kDat) { return data_.GetIntValue("ask"_sql, source); }

  // Does something while a statement runs, and gives the number of that statement's connection.
  int DuringStatement(std::function<void()> action) {
    // The hook runs with its connection in use, so a statement inside the action needs another
    // one.
    hook_ = std::move(action);
    return data_.GetIntValue("hook"_sql);
  }

  std::atomic<int> made_ = 0, open_ = 0;
  std::function<void()> hook_;
  std::function<void(const ConnectionTarget&)> on_connect_ = [](const ConnectionTarget&) {};
  // Declared last so that it is destroyed first: its connections still count down open_ as they
  // close.
  CVexaData data_;
};

TEST_F(Pool, EachSourceConnectsWithItsTextAndKnowsTheOthers) {
  std::vector<std::string> targets;
  on_connect_ = [&](const ConnectionTarget& target) {
    EXPECT_EQ(target.timeout_seconds, 7);
    std::string& line =
        targets.emplace_back(target.text + (target.writable ? " writes " : " reads "));
    for (const std::string& neighbour : target.neighbours) line += neighbour;
  };
  data_.Open({.dat = "d", .ppdb = "p", .coo = "c"}, 7);
  // Open connects at once, in this order, and gives each source the texts of the others but not
  // its own. Of the three, only the last is opened for writing.
  EXPECT_THAT(targets, ElementsAre("d reads pc", "p reads dc", "c writes dp"));
  EXPECT_EQ(open_, 3);
  EXPECT_EQ(data_.GetConnectionString(Source::kPpdb), "p");
  EXPECT_EQ(Number(Source::kImages), Number(Source::kDat));
  EXPECT_THAT([&] { data_.GetWiringSVG("a"); }, FailsWith(VEXA_DB_UNAVAILABLE));
  // Without a text for DAT, Open fails, and the connections from before are closed as well.
  EXPECT_THAT([&] { data_.Open({.coo = "c"}, 7); }, FailsWith(VEXA_DB_UNAVAILABLE));
  EXPECT_EQ(open_, 0);
}

TEST_F(Pool, NoConnectShowsAPasswordThatTheDriverEchoes) {
  const ConnectionTexts texts = {.dat = "UID=sa;PWD=tiger"};
  data_.Open(texts, 15);
  on_connect_ = [](const ConnectionTarget& target) {
    throw CVexaException(VEXA_DB_STATEMENT_FAILED, "bad " + target.text);
  };
  const auto fails = FailsWith(VEXA_DB_UNAVAILABLE, "DAT: bad UID=sa;PWD=***");
  // The pool's one connection is in use here, so Number has to connect anew and meets the throwing
  // connector. The line below reaches the same failure through Open.
  DuringStatement([&] { EXPECT_THAT([&] { Number(); }, fails); });
  EXPECT_THAT([&] { data_.Open(texts, 15); }, fails);
}

TEST_F(Pool, ThreadsDoNotQueueAndKeepTheirConnections) {
  // The hook holds each statement until three run at once. If callers queued for a connection, the
  // latch would not open and the test would hang.
  std::latch all_running(3), all_done(3);
  hook_ = [&] { all_running.arrive_and_wait(); };
  std::vector<std::jthread> threads;
  for (int i = 0; i < 3; ++i) {
    threads.emplace_back([&] {
      const int own = data_.GetIntValue("hook"_sql);
      // Waits until the others have finished their first statement as well, so that three
      // connections are free to choose from, and each thread must still get its own.
      all_done.arrive_and_wait();
      for (int call = 0; call < 100; ++call) ASSERT_EQ(Number(), own);
    });
  }
  threads.clear();
  Number();
  EXPECT_EQ(made_, 3);
}

TEST_F(Pool, OnlyASoundConnectionIsUsedAgain) {
  // Connection 1 survives a refused statement but not the bad_alloc. The hook then runs on 2 and
  // its inner call on 3. Losing one of them closes the other too, so the next call makes 4.
  EXPECT_THAT([&] { data_.OpenSet("refuse"_sql); }, FailsWith(VEXA_DB_STATEMENT_FAILED));
  EXPECT_EQ(Number(), 1);
  EXPECT_THROW(data_.OpenSet("exhaust"_sql), std::bad_alloc);
  EXPECT_EQ(DuringStatement([&] { EXPECT_EQ(Number(), 3); }), 2);
  EXPECT_THAT([&] { data_.OpenSet("lose"_sql); }, FailsWith(VEXA_DB_UNAVAILABLE));
  EXPECT_EQ(open_, 0);
  EXPECT_EQ(Number(), 4);
}

TEST_F(Pool, AStatementOutlivesAClose) {
  DuringStatement([&] {
    // The connection in use stays open until its statement has ended.
    data_.Close();
    EXPECT_EQ(open_, 1);
  });
  EXPECT_EQ(open_, 0);
}

TEST_F(Pool, StatementsMayRunDuringOpenAndClose) {
  std::vector<std::jthread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&](const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        try {
          Number();
        } catch (const CVexaException& failure) {
          // A call may find the source closed for a moment, but no other failure is allowed.
          ASSERT_EQ(failure.getError(), VEXA_DB_UNAVAILABLE);
        }
      }
    });
  }
  for (int i = 0; i < 2000; ++i) data_.Open({.dat = "d"}, 15);
  threads.clear();
  data_.Close();
  EXPECT_EQ(open_, 0);
}

}  // namespace
}  // namespace vexa
