/*
 * Reads and writes of the record run inside guarded, which opens the database on first use, runs
 * the SQL and, when the file fails, moves to memory and runs the same SQL once more. open only
 * notes the path; openNow later tries it through openFile and settles for an empty database in
 * memory when that refuses. FileFailure carries a fault of the file up to the place that can go on
 * without it. The SQL sits in lambdas that reach the database through db_, because fallBack puts
 * another one there between the two runs.
 */
#include "platform/progress/record_store.h"

#include <sqlite3.h>

#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/services/log.h"

namespace eng::progress {

namespace fs = std::filesystem;

namespace {

// Each step brings a file of the version before it up by one. Never edit a step once it has shipped: add
// the next one.
constexpr const char* kMigrations[] = {
    // 1: answers and plays.
    R"sql(
    CREATE TABLE plays(id INTEGER PRIMARY KEY, game TEXT NOT NULL, level INTEGER NOT NULL,
                       started INTEGER NOT NULL, ended INTEGER NOT NULL, score INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE answers(id INTEGER PRIMARY KEY, play INTEGER, game TEXT NOT NULL, level INTEGER NOT NULL,
                         question TEXT NOT NULL, answer TEXT NOT NULL, right INTEGER NOT NULL,
                         seconds REAL NOT NULL, at INTEGER NOT NULL);
    )sql",
    // 2: children, each answer and play belonging to one; the first version's record goes to the default.
    R"sql(
    CREATE TABLE children(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, picture TEXT NOT NULL DEFAULT '');
    INSERT INTO children(id, name) VALUES(1, '');
    ALTER TABLE plays ADD COLUMN child INTEGER NOT NULL DEFAULT 1;
    ALTER TABLE answers ADD COLUMN child INTEGER NOT NULL DEFAULT 1;
    CREATE INDEX answers_by_child ON answers(child, at);
    CREATE TABLE meta(key TEXT PRIMARY KEY, value INTEGER NOT NULL);
    )sql",
};
// Entry v takes a file from version v to v + 1, so a step missing here would make migrate read
// past the end, and one too many would never run.
static_assert(std::size(kMigrations) == RecordStore::kSchemaVersion);

// Another copy of the app writing an answer holds the file for a few milliseconds; longer is a lock that
// will not go away soon.
constexpr int kBusyMilliseconds = 250;

// A failure of the file, after which the record goes on in memory; anything else is a fault of ours.
struct FileFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

// Owns one connection. SQLite refuses to close a connection that still has unfinalised statements,
// so each Statement must be gone before its Db is destroyed; those below are local to a block or a
// lambda.
struct RecordStore::Db {
    sqlite3* handle = nullptr;
    ~Db() { sqlite3_close(handle); }

    [[noreturn]] void fail(const char* what) const {
        throw FileFailure(std::string(what) + ": " + sqlite3_errmsg(handle));
    }
    void exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(handle, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            std::string text = message ? message : sqlite3_errmsg(handle);
            sqlite3_free(message);
            throw FileFailure(text);
        }
    }

    // One prepared statement, finalised when it goes.
    class Statement {
    public:
        Statement(Db& db, const char* sql) : db_(db) {
            if (sqlite3_prepare_v2(db.handle, sql, -1, &stmt_, nullptr) != SQLITE_OK) db.fail("prepare");
        }
        ~Statement() { sqlite3_finalize(stmt_); }
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        Statement& bind(int i, int64_t v) {
            sqlite3_bind_int64(stmt_, i, v);
            return *this;
        }
        Statement& bind(int i, double v) {
            sqlite3_bind_double(stmt_, i, v);
            return *this;
        }
        Statement& bind(int i, const std::string& v) {
            sqlite3_bind_text(stmt_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
            return *this;
        }
        // True while there is a row to read.
        bool step() {
            // A statement that returns no rows does its whole work in the first step and gives
            // false. A lock that outlasts the busy timeout, a full disk or a broken constraint
            // throws.
            const int rc = sqlite3_step(stmt_);
            if (rc == SQLITE_ROW) return true;
            if (rc != SQLITE_DONE) db_.fail("step");
            return false;
        }
        int64_t integer(int col) const { return sqlite3_column_int64(stmt_, col); }
        double real(int col) const { return sqlite3_column_double(stmt_, col); }
        std::string text(int col) const {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
            return p ? std::string(p, size_t(sqlite3_column_bytes(stmt_, col))) : std::string();
        }

    private:
        Db& db_;
        sqlite3_stmt* stmt_ = nullptr;
    };

    int version() {
        Statement s(*this, "PRAGMA user_version");
        return s.step() ? int(s.integer(0)) : 0;
    }

    // Runs the steps the file lacks, one transaction each: a new file has user_version 0 and goes
    // to 1, then 2; a file at 1 gets only kMigrations[1]. A higher number is refused, since this
    // schema may not fit it.
    void migrate() {
        const int from = version();
        if (from > RecordStore::kSchemaVersion)
            throw FileFailure("written by a newer version (schema " + std::to_string(from) + ")");
        for (int v = from; v < RecordStore::kSchemaVersion; ++v) {
            exec("BEGIN IMMEDIATE");
            try {
                exec(kMigrations[v]);
                // The number is set in the same transaction as the step. Otherwise a run killed
                // between the two would leave changed tables under the old number, and the step
                // would run again on them.
                exec(("PRAGMA user_version = " + std::to_string(v + 1)).c_str());
                exec("COMMIT");
            } catch (...) {
                sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        }
    }
};

RecordStore::RecordStore(Log& log) : log_(log) {}

// Defined here because unique_ptr needs the whole Db to delete it, and the header only declares
// it.
RecordStore::~RecordStore() = default;

fs::path RecordStore::besidePreferences(const fs::path& prefsFile) {
    return prefsFile.parent_path() / "progress.sqlite";
}

RecordStore::Db& RecordStore::db() {
    if (!db_) openNow();
    return *db_;
}

bool RecordStore::persistent() {
    db();
    return persistent_;
}

// Leaves db_ null: the next use makes an empty database in memory, as pending_ is empty too.
void RecordStore::openInMemory() {
    pending_.clear();
    db_.reset();
    persistent_ = false;
    file_.clear();
}

void RecordStore::openNow() {
    // Taking the path out means that a refused file is not tried again on later uses.
    const fs::path file = std::exchange(pending_, {});
    if (!file.empty()) {
        std::string why;
        if (openFile(file, why)) return;
        // The file was never ours this run: begin afresh in memory.
        log_.line("progress: " + file.string() + " " + why + "; keeping the record in memory for this run");
    }
    auto db = std::make_unique<Db>();
    if (sqlite3_open_v2(":memory:", &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error("progress: cannot open a database in memory");
    db->migrate();
    db_ = std::move(db);
    persistent_ = false;
    file_.clear();
}

void RecordStore::open(const fs::path& file) {
    // This has to come first, since it clears pending_ and would lose the path.
    openInMemory();
    pending_ = file;
}

// Builds the connection in a local Db and moves it into db_ only once the checks and steps have
// passed, so a refusal closes it and leaves the store as it was. `why` is worded to follow the
// file's name in the log line.
bool RecordStore::openFile(const fs::path& file, std::string& why) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    auto db = std::make_unique<Db>();
    if (sqlite3_open_v2(file.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        why =
            std::string("cannot be opened (") + (db->handle ? sqlite3_errmsg(db->handle) : "no memory") + ")";
        return false;
    }
    sqlite3_busy_timeout(db->handle, kBusyMilliseconds);
    try {
        // A rollback journal synced at every commit: an answer is on the disk when addAnswer returns, and
        // one cut short is rolled back at the next open.
        db->exec("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
        {
            // A sound file gives a single row, "ok". The block finalises the check before migrate
            // begins to write.
            Db::Statement check(*db, "PRAGMA quick_check");
            if (!check.step() || check.text(0) != "ok") throw FileFailure("is damaged");
        }
        db->migrate();
    } catch (const FileFailure& failure) {
        why = failure.what();
        if (why.rfind("is ", 0) != 0) why = "cannot be used (" + why + ")";
        return false;
    }
    db_ = std::move(db);
    file_ = file;
    persistent_ = true;
    return true;
}

// Needs db_ still open on the failed file, since it copies from there. Ids come over with the
// rows, so after a whole copy a play begun in the file can still be updated.
void RecordStore::fallBack(const std::string& why) {
    auto memory = std::make_unique<Db>();
    sqlite3_open_v2(":memory:", &memory->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // What the file still gives goes on in memory, so the corner shows the whole run.
    sqlite3_backup* copy = sqlite3_backup_init(memory->handle, "main", db_->handle, "main");
    bool copied = false;
    if (copy) {
        copied = sqlite3_backup_step(copy, -1) == SQLITE_DONE;
        sqlite3_backup_finish(copy);
    }
    if (!copied) {
        sqlite3_close(memory->handle);
        memory->handle = nullptr;
        sqlite3_open_v2(":memory:", &memory->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    // A whole copy brings its user_version along and needs no step; an empty database gets them
    // all.
    memory->migrate();
    log_.line("progress: " + file_.string() + " " + why + "; keeping the record in memory for this run");
    db_ = std::move(memory);
    persistent_ = false;
    file_.clear();
}

template <class F>
auto RecordStore::guarded(F&& use) -> decltype(use()) {
    db();
    try {
        return use();
    } catch (const FileFailure& failure) {
        // A failure in memory has nowhere left to go, so it reaches the caller. This also limits a
        // file to one fall-back.
        if (!persistent_) throw;
        // The throw has already destroyed the first run's statements, so the old connection can be
        // closed.
        fallBack(std::string("cannot be used (") + failure.what() + ")");
        return use();
    }
}

void RecordStore::addAnswer(const AnswerRow& row) {
    guarded([&] {
        Db::Statement s(*db_,
                        "INSERT INTO answers(child, game, level, question, answer, right, seconds, at) "
                        "VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
        s.bind(1, row.child)
            .bind(2, row.game)
            .bind(3, int64_t(row.level))
            .bind(4, row.question)
            .bind(5, row.answer)
            .bind(6, int64_t(row.right))
            .bind(7, row.seconds)
            .bind(8, row.at)
            .step();
    });
}

int64_t RecordStore::beginPlay(const PlayRow& row) {
    return guarded([&] {
        Db::Statement s(
            *db_, "INSERT INTO plays(child, game, level, started, ended, score) VALUES(?, ?, ?, ?, ?, ?)");
        s.bind(1, row.child)
            .bind(2, row.game)
            .bind(3, int64_t(row.level))
            .bind(4, row.started)
            .bind(5, row.ended)
            .bind(6, int64_t(row.score))
            .step();
        // Read inside the lambda, from the connection that did the insert: after a fall-back that
        // is the one in memory.
        return int64_t(sqlite3_last_insert_rowid(db_->handle));
    });
}

void RecordStore::updatePlay(int64_t id, int64_t ended, int score) {
    guarded([&] {
        Db::Statement s(*db_, "UPDATE plays SET ended = ?, score = ? WHERE id = ?");
        s.bind(1, ended).bind(2, int64_t(score)).bind(3, id).step();
    });
}

std::vector<AnswerRow> RecordStore::answers(std::optional<int64_t> child) {
    return guarded([&] {
        // An unbound ?1 is NULL, which lets the rows of every child through. Ordering by id as
        // well keeps answers of the same second in the order they were added, on which the streaks
        // in summarise depend.
        Db::Statement s(*db_,
                        "SELECT child, game, level, question, answer, right, seconds, at FROM answers "
                        "WHERE ?1 IS NULL OR child = ?1 ORDER BY at, id");
        if (child) s.bind(1, *child);
        std::vector<AnswerRow> rows;
        while (s.step())
            rows.push_back({.child = s.integer(0),
                            .game = s.text(1),
                            .level = int(s.integer(2)),
                            .question = s.text(3),
                            .answer = s.text(4),
                            .right = s.integer(5) != 0,
                            .seconds = s.real(6),
                            .at = s.integer(7)});
        return rows;
    });
}

std::vector<PlayRow> RecordStore::plays(std::optional<int64_t> child) {
    return guarded([&] {
        Db::Statement s(*db_,
                        "SELECT id, child, game, level, started, ended, score FROM plays "
                        "WHERE ?1 IS NULL OR child = ?1 ORDER BY started, id");
        if (child) s.bind(1, *child);
        std::vector<PlayRow> rows;
        while (s.step())
            rows.push_back({.id = s.integer(0),
                            .child = s.integer(1),
                            .game = s.text(2),
                            .level = int(s.integer(3)),
                            .started = s.integer(4),
                            .ended = s.integer(5),
                            .score = int(s.integer(6))});
        return rows;
    });
}

std::vector<ChildRow> RecordStore::children() {
    return guarded([&] {
        Db::Statement s(*db_, "SELECT id, name, picture FROM children ORDER BY id");
        std::vector<ChildRow> rows;
        while (s.step()) rows.push_back({.id = s.integer(0), .name = s.text(1), .picture = s.text(2)});
        return rows;
    });
}

std::optional<int64_t> RecordStore::addChild(const std::string& name, const std::string& picture) {
    return guarded([&]() -> std::optional<int64_t> {
        {
            // Asked first because the UNIQUE on name would make the insert throw a FileFailure,
            // and guarded would then give up a good file for memory over a mere duplicate. The
            // empty name belongs to the default child and so counts as taken.
            Db::Statement taken(*db_, "SELECT 1 FROM children WHERE name = ?");
            taken.bind(1, name);
            if (taken.step()) return std::nullopt;
        }
        Db::Statement s(*db_, "INSERT INTO children(name, picture) VALUES(?, ?)");
        s.bind(1, name).bind(2, picture).step();
        return int64_t(sqlite3_last_insert_rowid(db_->handle));
    });
}

void RecordStore::setChildPicture(int64_t child, const std::string& picture) {
    guarded([&] {
        Db::Statement s(*db_, "UPDATE children SET picture = ? WHERE id = ?");
        s.bind(1, picture).bind(2, child).step();
    });
}

// The deletes stand or fall together. SQLite can give the highest id out again once its row is
// gone: with children 1, 2 and 3, forgetting 3 makes the next child 3, who would inherit any
// answers, plays or choice left behind.
void RecordStore::forgetChild(int64_t child) {
    guarded([&] {
        db_->exec("BEGIN IMMEDIATE");
        try {
            for (const char* sql :
                 {"DELETE FROM answers WHERE child = ?", "DELETE FROM plays WHERE child = ?",
                  "DELETE FROM children WHERE id = ? AND id != 1"}) {
                Db::Statement s(*db_, sql);
                s.bind(1, child).step();
            }
            Db::Statement unchoose(*db_, "DELETE FROM meta WHERE key = 'current_child' AND value = ?");
            unchoose.bind(1, child).step();
            db_->exec("COMMIT");
        } catch (...) {
            // Undone before the error leaves, so fallBack copies a record with nothing half
            // deleted and the second run starts over.
            sqlite3_exec(db_->handle, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    });
}

int64_t RecordStore::currentChild() {
    return guarded([&] {
        // The join drops a choice whose child no longer exists; that, like no choice at all, reads
        // as the default child.
        Db::Statement s(*db_,
                        "SELECT value FROM meta JOIN children ON children.id = meta.value "
                        "WHERE key = 'current_child'");
        return s.step() ? s.integer(0) : kDefaultChild;
    });
}

void RecordStore::setCurrentChild(int64_t child) {
    guarded([&] {
        // key is the primary key, so REPLACE overwrites the earlier choice instead of adding a
        // second. Whether the child exists is not checked here; currentChild sees to that when
        // reading.
        Db::Statement s(*db_, "INSERT OR REPLACE INTO meta(key, value) VALUES('current_child', ?)");
        s.bind(1, child).step();
    });
}

}  // namespace eng::progress
