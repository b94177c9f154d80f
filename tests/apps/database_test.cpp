#include <algorithm>

#include "command_line.h"

// The commands that reach databases and stores; tests/connect shows that servers are no different.

namespace tolvi {
namespace {

/// The commands with a database or a store.
using DatabaseCommands = CommandLine;

auto CountLines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

std::string Query(std::string_view name, std::string_view description) {
  return "[Main]\nQueryName=" + std::string(name) + "\nVersion=3.6\n\n[Description]\n" + std::string(description) +
         "\n\n[Row]\nRowType=1\n";
}

TEST_F(DatabaseCommands, MakeAModelThatIsUsableAsItStands) {
  const TOutcome made = Run("init-model --db sqlite:DB");
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.err, "tolvi: 16 tables, 115 fields, 14 lists of values, 19 links\n");
  const std::string model = Write("new.model", made.out);
  const TOutcome checked = Run("check --model " + model);
  EXPECT_EQ(checked.status, 0) << checked.out;
  EXPECT_EQ(checked.out, "");

  const TOutcome query =
      Run("import --faithful --sql - --model " + model,
          "select Company, sum(Quantity) as Pieces from Customers inner join Orders on Orders.CustomerID = "
          "Customers.CustomerID inner join \"Order Lines\" on \"Order Lines\".OrderID = Orders.OrderID where "
          "Express = 1 and OrderDate >= '2025-01-01' group by Company order by 2 desc, 1 limit 2");
  ASSERT_EQ(query.status, 0) << query.err;
  EXPECT_EQ(Run("run --format csv --db DB --query - --model " + model, query.out).out,
            "Company,Pieces\nBesson Quincaillerie SARL,282\nPöltl Handels GmbH,255\n");

  // Nothing is left to be added, and what a person has changed stays.
  const std::string edited = Write("edited.model", ReplaceStr(made.out, "DisplayName=Company\n", "DisplayName=Firm\n"));
  const TOutcome merged = Run("init-model --db DB --merge " + edited);
  EXPECT_EQ(merged.err, "");
  EXPECT_EQ(merged.out, ReadFile(FFolder / "edited.model"));
}

TEST_F(DatabaseCommands, TakeOnlyTheTablesThatAreWanted) {
  const TOutcome made = Run("init-model --db DB --table customers --table COUNTRIES --table Nowhere --outer-links");
  EXPECT_EQ(made.err,
            "tolvi: 2 tables, 17 fields, 1 list of values, 1 link\n"
            "tolvi: note: Table \"Nowhere\" is not in the catalogue\n");
  EXPECT_NE(made.out.find("LinkType=Left"), std::string::npos) << made.out;
  EXPECT_EQ(Run("init-model --db DB --table Nowhere").status, 1);
  const TOutcome merged = Run("init-model --db DB --merge " + Write("two.model", made.out) + " --table Suppliers");
  EXPECT_TRUE(merged.err.starts_with("tolvi: table: Suppliers\ntolvi: group: Suppliers\n")) << merged.err;
}

TEST_F(DatabaseCommands, NeverShowPasswords) {
  AskSecret = [](const std::string& question) -> std::optional<std::string> {
    ADD_FAILURE() << question;
    return std::nullopt;
  };
  for (const std::string_view url : {"postgresql://anna:s3cret@%2Fnowhere/shop", "mysql://anna:s3cret@%2Fnowhere/shop",
                                     "postgresql://anna:s3cret@host:port/shop", "ftp://anna:s3cret@host/shop"}) {
    for (const std::string_view command : {"init-model --db ", "store list --store "}) {
      const TOutcome outcome = Run(std::string(command).append(url));
      EXPECT_EQ(outcome.status, 1) << url;
      EXPECT_EQ((outcome.out + outcome.err).find("s3cret"), std::string::npos) << outcome.err;
      EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
  }
  for (const std::string_view command :
       {"store postgresql://anna:s3cret@host/shop --store x", "run --db=x --model postgresql://anna:s3cret/shop",
        "init-model --db postgresql//anna:s3cret@host/shop", "store list --store mysql://host/shop?password=s3cret"}) {
    const TOutcome outcome = Run(command);
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(outcome.err.find("s3cret"), std::string::npos) << outcome.err;
  }
}

class StoreCommand : public CommandLine, public testing::WithParamInterface<std::string_view> {
 protected:
  TOutcome Store(std::vector<std::string> words, std::string_view input = {}) const {
    words.insert(words.begin(), "store");
    words.insert(words.end(), {"--store", std::string(GetParam())});
    return RunWords(words, input);
  }
  /// Names, descriptions and revisions as CSV.
  std::string List() const { return Store({"list", "--format", "csv"}).out; }
  std::string RevisionOf(std::string_view name) const {
    const std::string list = List();
    for (const std::string_view line : SplitLines(list)) {
      if (line.starts_with(std::string(name) + ",")) return std::string(line.substr(line.rfind(',') + 1));
    }
    return {};
  }
};
INSTANTIATE_TEST_SUITE_P(Kinds, StoreCommand, testing::Values("DIR/queries", "sqlite:DIR/queries.sqlite"),
                         [](const auto& test) { return test.param.starts_with("sqlite:") ? "Database" : "Folder"; });

TEST_P(StoreCommand, KeepsQueriesByName) {
  EXPECT_EQ(Store({"save", "Late: orders?"}, Query("x", "Those of 2025.")).err, "");
  EXPECT_EQ(Store({"save", "Été"}, Query("Hiver", "Hot.")).err, "");
  const std::string list = List();
  EXPECT_TRUE(list.starts_with("Name,Description,Owner,Changed,Revision\nLate: orders?,Those of 2025.,")) << list;
  EXPECT_EQ(CountLines(list), 3);
  EXPECT_EQ(Store({"show", "late: ORDERS?"}).out, Query("Late: orders?", "Those of 2025."));
  EXPECT_EQ(Store({"show", "ÉTÉ"}).out, Query("Été", "Hot."));
  EXPECT_EQ(Store({"delete", "été"}).status, 0);
  EXPECT_EQ(CountLines(List()), 2);

  const std::string place(GetParam());
  const auto expectFault = [&](std::vector<std::string> words, std::string_view message, std::string_view input = {}) {
    const TOutcome outcome = Store(std::move(words), input);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "tolvi: " + std::string(message) + "\n");
  };
  expectFault({"show", "Été"}, place + ": there is no query \"Été\"; `tolvi store list` shows them");
  expectFault({"delete", "Été"}, place + ": there is no query \"Été\"; `tolvi store list` shows them");
  expectFault({"save", " "}, place + ": A query needs a name to be stored", Query("", ""));
  expectFault({"save", "Other"}, "-: there is no text to store", "\n");
  expectFault({"save", "Other"}, "-: Can not find section Main: the text is no query", "select 1");
  EXPECT_EQ(CountLines(List()), 2);
}

TEST_P(StoreCommand, ReplacesNothingThatSomebodyElseHasStored) {
  ASSERT_EQ(Store({"save", "Mine"}, Query("", "first")).status, 0);
  const std::string first = RevisionOf("Mine");
  const TOutcome refused = Store({"save", "mine"}, Query("", "again"));
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "tolvi: " + std::string(GetParam()) +
                ": there is a query \"Mine\" already: choose another name, or replace it with --revision " + first +
                "\n");
  ASSERT_EQ(Store({"save", "Mine", "--revision", first}, Query("", "second")).err, "");
  const std::string second = RevisionOf("Mine");
  EXPECT_NE(second, first);
  const std::string stale = "tolvi: " + std::string(GetParam()) + ": the query \"Mine\" is of revision " + second +
                            " by now, not " + first + ": nothing was changed. Look at it first\n";
  EXPECT_EQ(Store({"save", "Mine", "--revision", first}, Query("", "third")).err, stale);
  EXPECT_EQ(Store({"delete", "Mine", "--revision", first}).err, stale);
  EXPECT_EQ(Store({"show", "Mine"}).out, Query("Mine", "second"));
  EXPECT_EQ(Store({"delete", "Mine", "--revision", second}).err, "");
}

TEST_F(DatabaseCommands, TellWhatStoreTakes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"store --store x", "store needs list | show NAME | save NAME | delete NAME"},
      {"store drop --store x", "store is followed by list, show, save or delete, not \"drop\""},
      {"store list all --store x", "store list takes no \"all\""},
      {"store show --store x", "store show needs the name of a query"},
      {"store list", "store needs --store STORE"},
      {"store list --store x --query y", "store list has no option --query"},
  };
  for (const auto& [arguments, message] : cases) {
    const TOutcome outcome = Run(arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "tolvi: " + std::string(message) + "\n");
  }
  EXPECT_EQ(Run("store list --store DIR/none").out,
            "Name  Description  Owner  Changed  Revision\n----  -----------  "
            "-----  -------  --------\n(0 rows)\n");
  EXPECT_FALSE(std::filesystem::exists(FFolder / "none"));
}

}  // namespace
}  // namespace tolvi
