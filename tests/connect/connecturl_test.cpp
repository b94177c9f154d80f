#include <string>

#include <gtest/gtest.h>

#include "databases.h"
#include <tolvi/connect/connecturl.h>

namespace tolvi {
namespace {

TEST(ConnectionUrl, ReadsEveryPartAndShowsAllButThePassword) {
  const struct {
    std::string_view Url;
    TConnectionUrl Expected;
    std::string_view Shown;
  } cases[] = {
      {"sqlite:shop.sqlite", {.Kind = dkSQLite, .Database = "shop.sqlite"}, "sqlite:shop.sqlite"},
      {"SQLite:///var/my%20shop%25.db",
       {.Kind = dkSQLite, .Database = "/var/my shop%.db"},
       "sqlite:/var/my%20shop%25.db"},
      {"sqlite:C:\\shop@home?.db", {.Kind = dkSQLite, .Database = "C:\\shop@home?.db"}, "sqlite:C:\\shop@home?.db"},
      {"sqlite::memory:", {.Kind = dkSQLite, .Database = ":memory:"}, "sqlite::memory:"},
      {"postgresql:///shop", {.Kind = dkPostgreSQL, .Database = "shop"}, "postgresql:///shop"},
      {"postgres://anna:p%40ss:w%2Frd@db.example.org:5433/shop?schema=Sales%262024",
       {.Kind = dkPostgreSQL,
        .Database = "shop",
        .Host = "db.example.org",
        .User = "anna",
        .Password = "p@ss:w/rd",
        .Port = 5433,
        .Schema = "Sales&2024"},
       "postgresql://anna@db.example.org:5433/shop?schema=Sales%262024"},
      {"postgresql://%2Fvar%2Frun%2Fpostgresql/Gr%C3%B6%C3%9Fe",
       {.Kind = dkPostgreSQL, .Database = "Größe", .Host = "/var/run/postgresql"},
       "postgresql://%2Fvar%2Frun%2Fpostgresql/Größe"},
      {"mariadb://a%3Ab@[::1]:3307/shop",
       {.Kind = dkMySQL, .Database = "shop", .Host = "::1", .User = "a:b", .Port = 3307},
       "mysql://a%3Ab@[::1]:3307/shop"},
      {"mysql://root:@localhost/x",
       {.Kind = dkMySQL, .Database = "x", .Host = "localhost", .User = "root"},
       "mysql://root@localhost/x"},
      // Only the last "@" ends the user.
      {"mysql://anna:p@ss@host/x",
       {.Kind = dkMySQL, .Database = "x", .Host = "host", .User = "anna", .Password = "p@ss"},
       "mysql://anna@host/x"},
  };
  for (const auto& [url, expected, shown] : cases) {
    EXPECT_EQ(ParseConnectionUrl(url), expected) << url;
    EXPECT_EQ(expected.Shown(), shown);
    TConnectionUrl withoutPassword = expected;
    withoutPassword.Password.clear();
    EXPECT_EQ(ParseConnectionUrl(shown), withoutPassword);
    EXPECT_TRUE(IsConnectionUrl(url));
  }
}

TEST(ConnectionUrl, SaysWhatIsWrongWithoutThePassword) {
  const std::string forms =
      ". A database is given as sqlite:FILE, or postgresql://[USER[:PASSWORD]@][HOST][:PORT]/DATABASE[?schema=NAME], "
      "or "
      "mysql://[USER[:PASSWORD]@][HOST][:PORT]/DATABASE, or odbc:SOURCE[;ATTRIBUTE=VALUE...]";
  const struct {
    std::string_view Url, Message;
  } cases[] = {
      {"oracle://me:secret@host/x", "\"oracle://me:***@host/x\" names no kind of database that is known"},
      {"shop", "\"shop\" names no kind of database that is known"},
      {"sqlite:", "\"sqlite:\" names no file"},
      {"mysql:shop", "\"mysql:shop\" lacks the \"//\""},
      {"postgres:me:secret@host/x", "\"postgres:me:***@host/x\" lacks the \"//\""},
      {"mysql://me:secret@host", "\"mysql://me:***@host\" names no database"},
      {"mysql://me:sec/ret@host/x", "\"mysql://me:***@host/x\" has a port that is no number from 1 to 65535"},
      {"mysql://me:secret/x", "\"mysql://me:***/x\" has a port that is no number from 1 to 65535"},
      {"mysql://me:1/secret@host",
       "\"mysql://me:***@host\" has a \"/\" before an \"@\": within a name or password, they are written \"%2F\" and "
       "\"%40\""},
      {"postgresql://me:secret@host/x?user=a&password=secret&b",
       "\"postgresql://me:***@host/x?user=a&password=***&b\" has an option other than \"schema\""},
      {"mysql://host:0/x", "\"mysql://host:0/x\" has a port that is no number from 1 to 65535"},
      {"mysql://host:65536/x", "\"mysql://host:65536/x\" has a port that is no number from 1 to 65535"},
      {"mysql://[::1/x", "\"mysql://[::1/x\" has a \"[\" without its \"]\""},
      {"mysql://[::1]x/x", "\"mysql://[::1]x/x\" has something between \"]\" and the port"},
      {"mysql://host/x?schema=s", "\"mysql://host/x?schema=s\" has a schema, which is the database itself there"},
      {"postgresql://host/x?sslmode=no", "\"postgresql://host/x?sslmode=no\" has an option other than \"schema\""},
      {"postgresql://host/x?schema=", "\"postgresql://host/x?schema=\" has an empty schema"},
      {"postgresql://host/x/y", "\"postgresql://host/x/y\" has a \"/\" too many: within a name, it is written \"%2F\""},
      {"postgresql://host/%zz",
       "\"postgresql://host/%zz\" has a \"%\" without the two digits of a character: a \"%\" itself is written "
       "\"%25\""},
      {"sqlite:a%00b",
       "\"sqlite:a%00b\" has a \"%\" without the two digits of a character: a \"%\" itself is written \"%25\""},
  };
  for (const auto& [url, message] : cases) {
    EXPECT_EQ(ConnectErrorOf([text = url] { static_cast<void>(ParseConnectionUrl(text)); }),
              std::string(message) + forms);
  }
}

TEST(ConnectionUrl, IsToldFromTheNameOfAFile) {
  for (const std::string_view name :
       {"shop.sqlite", "/var/shop.db", "C:\\shop.db", "C://shop.db", "a b://c", "", ":x"}) {
    EXPECT_FALSE(IsConnectionUrl(name)) << name;
  }
  for (const std::string_view url : {"oracle://host/x", "MySQL:x", "sqlite:x"})
    EXPECT_TRUE(IsConnectionUrl(url)) << url;
}

}  // namespace
}  // namespace tolvi
