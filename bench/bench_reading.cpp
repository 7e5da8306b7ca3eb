// The reading lists and the page fetch: a poet's titles, a category's
// articles, and a fetch refused by a closed port. The lists are read from
// the real name database when it holds poems and articles, otherwise from
// a database of the real size built in memory (57 000 poems by 3 600 poets,
// 2 800 of them by one poet; 45 categories of 8 articles).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "db/db_object.h"
#include "db/name_database_loader.h"
#include "db/name_database_schema.h"
#include "net/fetch_page.h"
#include "reading/article_library.h"
#include "reading/poem_library.h"
#include "support/real_name_database.h"
#include "text/gbk_literal.h"

namespace {

using namespace qinghe;

bool HoldsRows(DbObject& db, const std::string& table) {
    return db.Query("select count(*) from "_gbk + table).GetInt(0) > 0;
}

void Insert(DbObject& db, const std::string& table, std::initializer_list<SqlValue> row) {
    std::string sql = "insert into " + table + " values (";
    for (size_t i = 0; i < row.size(); ++i)
        sql += i == 0 ? "?" : ",?";
    db.Query(sql + ")", row);
}

// Fills the reading tables of an empty database at the real sizes.
void FillReadingTables(DbObject& db) {
    const std::string poem =
        std::string(60, 'x') + "春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。"_gbk;
    db.BeginTransaction();
    for (int poet = 0; poet < 3600; ++poet) {
        const std::string name = poet == 0 ? "白居易"_gbk : "诗人"_gbk + std::to_string(poet);
        Insert(db, "QH_Poet", {std::int64_t{poet}, name, std::string("0"), std::int64_t{poet}});
    }
    for (int i = 0; i < 57000; ++i) {
        const int poet = i % 20 == 0 || i < 1000 ? 0 : 1 + i % 3599;
        const std::string name = poet == 0 ? "白居易"_gbk : "诗人"_gbk + std::to_string(poet);
        Insert(
            db, "QH_全唐诗"_gbk,
            {std::int64_t{i}, "题"_gbk + std::to_string(i), name, poem, "春"_gbk, std::int64_t{0}});
    }
    const std::string body(3000, 'x');
    for (int category = 0; category < 45; ++category)
        for (int article = 0; article < 8; ++article)
            Insert(db, "QH_育儿百科"_gbk,
                   {std::int64_t{category * 8 + article}, std::string("c"),
                    category == 0 ? "胎教"_gbk : "类"_gbk + std::to_string(category),
                    "文章"_gbk + std::to_string(article), body});
    db.Commit();
}

DbObject& Database() {
    static DbObject db;
    static bool ready = [] {
        bench::StderrMessenger messenger;
        LoadNameDatabase(db, bench::RealNameDatabaseFile(), messenger);
        if (db.IsOpen() && HoldsRows(db, "QH_全唐诗"_gbk) && HoldsRows(db, "QH_育儿百科"_gbk))
            return true;
        std::cerr << "the name database holds no poems or articles: using a built one\n";
        db.Close();
        db.Open();
        for (const TableSchema& table : NameDatabaseTables(TextBorder::kGbk))
            db.CreateTable(table.name, table.fields);
        FillReadingTables(db);
        return true;
    }();
    (void)ready;
    return db;
}

// The poet with the most poems (白居易 in the real data).
std::string BusiestPoet(DbObject& db) {
    return db.Query("select 作者 from QH_全唐诗 group by 作者 order by count(*) desc limit 1"_gbk)
        .GetText(0);
}

void BM_ListPoemsOfTheBusiestPoet(benchmark::State& state) {
    DbObject& db = Database();
    const std::string poet = BusiestPoet(db);
    size_t count = 0;
    for (auto _ : state)
        count = ListPoems(db, poet).size();
    state.counters["poems"] = static_cast<double>(count);
}
BENCHMARK(BM_ListPoemsOfTheBusiestPoet)->Unit(benchmark::kMillisecond);

void BM_ListPoets(benchmark::State& state) {
    DbObject& db = Database();
    size_t count = 0;
    for (auto _ : state)
        count = ListPoets(db).size();
    state.counters["poets"] = static_cast<double>(count);
}
BENCHMARK(BM_ListPoets)->Unit(benchmark::kMillisecond);

void BM_OpenArticleCategory(benchmark::State& state) {
    DbObject& db = Database();
    const std::string category = "胎教"_gbk;
    size_t count = 0;
    for (auto _ : state) {
        const std::vector<ArticleEntry> articles = ListArticles(db, "育儿百科"_gbk, category);
        count = articles.size();
        if (!articles.empty())
            benchmark::DoNotOptimize(ReadArticle(db, "育儿百科"_gbk, articles.front().row));
    }
    state.counters["articles"] = static_cast<double>(count);
}
BENCHMARK(BM_OpenArticleCategory)->Unit(benchmark::kMillisecond);

// A dictionary that refuses the connection must not hold the offline voice back.
void BM_FetchRefused(benchmark::State& state) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    close(listener);  // nothing listens on that port any more
    const std::string url =
        "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/s?wd=Mary";
    for (auto _ : state)
        benchmark::DoNotOptimize(FetchPage(url));
}
BENCHMARK(BM_FetchRefused)->Unit(benchmark::kMillisecond);

}  // namespace
