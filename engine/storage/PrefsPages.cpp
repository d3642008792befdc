/*
 * Reads the rows of one table straight from the bytes of an SQLite file and its write-ahead log,
 * without using SQLite, so damage in one place does not cost the rows elsewhere. Database checks
 * the header, lays the log's committed pages over the file's and hands out bounded views of pages.
 * Reader follows b-trees through those views, and ParseRecord turns each payload into columns.
 * ReadTableFrom sets the order: free list, schema, other tables, the wanted table, then stray
 * leaves if something was unreadable. Reader's page marks are shared by all these steps, so that
 * order decides which step claims a page.
 */
#include "engine/storage/PrefsPages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace eng::PrefsPages {

namespace {

// Never reads more of a file than this: a preference store is a few pages.
constexpr uint64_t kMaxFileBytes = 64ull << 20;
// Bounds the recursion of Walk: a damaged file could chain thousands of interior pages with one
// child each and use up the stack.
constexpr int kMaxDepth = 32;

// The first byte of a b-tree page's header. Walk accepts the two table kinds and turns index pages
// away.
enum PageType : unsigned char { kIndexInterior = 0x02, kTableInterior = 0x05, kIndexLeaf = 0x0a, kTableLeaf = 0x0d };

// Failures are not reported apart: a file that cannot be opened gives an empty string, which the
// size checks in Database then reject or ignore.
std::string ReadWhole(const std::string& path) {
    std::string bytes;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const uint64_t size = static_cast<uint64_t>(st.st_size) < kMaxFileBytes ? static_cast<uint64_t>(st.st_size)
                                                                                   : kMaxFileBytes;
        bytes.resize(static_cast<size_t>(size));
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        // Cuts the buffer to what was read, so the zeros from resize are not taken for file
        // contents.
        bytes.resize(done);
    }
    ::close(fd);
    return bytes;
}

uint32_t Big32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t Big16(const unsigned char* p) { return (uint32_t(p[0]) << 8) | uint32_t(p[1]); }

// A bounded view of some bytes.
struct Span {
    // Borrowed, not owned: the bytes belong to a Database or to a payload string that has to
    // outlive the view.
    const unsigned char* data = nullptr;
    size_t size = 0;
};

// Reads a varint at at; false when it runs past the end.
bool Varint(Span s, size_t& at, uint64_t& out) {
    out = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= s.size) return false;
        const unsigned char b = s.data[at++];
        // Eight bytes give 7 bits each and the ninth gives all 8, which makes 64. A set high bit
        // means another byte follows: 0x81 0x00 is 1 * 128 + 0 = 128.
        if (i == 8) {
            out = (out << 8) | b;
            return true;
        }
        out = (out << 7) | (b & 0x7f);
        if (!(b & 0x80)) return true;
    }
    return true;
}

// Owns the bytes of file and log, which do not change after construction, so every Span it returns
// lives as long as it does. A page size of 0 marks an unusable file, and valid has to be asked
// before anything else.
class Database {
public:
    Database(std::string file, std::string log) : file_(std::move(file)) {
        if (file_.size() < 100 || std::memcmp(file_.data(), "SQLite format 3", 16) != 0) return;
        const auto* head = reinterpret_cast<const unsigned char*>(file_.data());
        const uint32_t raw = Big16(head + 16);
        pageSize_ = raw == 1 ? 65536 : raw;
        if (pageSize_ < 512 || pageSize_ > 65536 || (pageSize_ & (pageSize_ - 1)) != 0) {
            pageSize_ = 0;
            return;
        }
        // Byte 20 of the header is the space reserved at the end of each page. The floor of 480
        // also keeps the subtractions in Payload from going below zero.
        usable_ = pageSize_ - head[20];
        if (usable_ < 480) {
            pageSize_ = 0;
            return;
        }
        // Rounds up so that a cut-off last page still counts: 10000 bytes with 4096-byte pages
        // make 3 pages, the third with 1808 bytes.
        pages_ = static_cast<uint32_t>((file_.size() + pageSize_ - 1) / pageSize_);
        // Comes last because it needs the page size and starts from the file's page count.
        ReadLog(std::move(log));
    }

    bool valid() const { return pageSize_ != 0; }
    uint64_t bytes() const { return file_.size() + log_.size(); }
    uint32_t pages() const { return pages_; }
    uint32_t usable() const { return usable_; }

    // Page n (from 1) as far as it is there, or an empty span.
    Span Page(uint32_t n) const {
        if (n == 0 || n > pages_) return {};
        if (auto frame = logPages_.find(n); frame != logPages_.end()) {
            return {reinterpret_cast<const unsigned char*>(log_.data()) + frame->second, pageSize_};
        }
        const uint64_t at = uint64_t(n - 1) * pageSize_;
        if (at >= file_.size()) return {};
        // The last page of a truncated file gives a shorter view, so callers check the size before
        // each access.
        const size_t size = static_cast<size_t>(std::min<uint64_t>(pageSize_, file_.size() - at));
        return {reinterpret_cast<const unsigned char*>(file_.data()) + at, size};
    }

    // The header fields of page 1, as the log's newest copy has them.
    uint32_t HeaderField(size_t offset) const {
        const Span one = Page(1);
        return one.size >= offset + 4 ? Big32(one.data + offset) : 0;
    }

private:
    // Takes the pages of every commit in the log whose frames carry the header's salts and
    // checksums, as SQLite itself would replay them.
    void ReadLog(std::string log) {
        // Stored before the pointer is taken, since logPages_ keeps offsets into this member. The
        // bytes stay even if the log is rejected below.
        log_ = std::move(log);
        const auto* p = reinterpret_cast<const unsigned char*>(log_.data());
        if (log_.size() < 32) return;
        const uint32_t magic = Big32(p);
        if ((magic & 0xfffffffe) != 0x377f0682 || Big32(p + 8) != pageSize_) return;
        const bool bigEndian = magic & 1;
        // The sums run on from the header through every frame, so a frame is accepted only if
        // everything before it was intact.
        uint32_t s0 = 0, s1 = 0;
        auto checksum = [&](const unsigned char* data, size_t n) {
            for (size_t i = 0; i + 8 <= n; i += 8) {
                uint32_t x0, x1;
                if (bigEndian) {
                    x0 = Big32(data + i);
                    x1 = Big32(data + i + 4);
                } else {
                    std::memcpy(&x0, data + i, 4);
                    std::memcpy(&x1, data + i + 4, 4);
                }
                // The order is part of the format: s1 uses the s0 just updated. From 0 and 0, the
                // words 1 and 2 give s0 = 1 and s1 = 3. Wrapping at 32 bits is intended.
                s0 += x0 + s1;
                s1 += x1 + s0;
            }
        };
        checksum(p, 24);
        if (s0 != Big32(p + 24) || s1 != Big32(p + 28)) return;
        // Pages of a transaction whose commit frame has not been seen yet. If the log ends first
        // they are dropped, and the last committed copies stand.
        std::map<uint32_t, size_t> pending;
        uint32_t pages = pages_;
        for (size_t at = 32; at + 24 + pageSize_ <= log_.size(); at += 24 + pageSize_) {
            const unsigned char* frame = p + at;
            if (std::memcmp(frame + 8, p + 16, 8) != 0) break;
            // Only the page number and commit size of the frame header are summed, then the page.
            // The salts and the stored sums are left out, as the format demands.
            checksum(frame, 8);
            checksum(frame + 24, pageSize_);
            if (s0 != Big32(frame + 16) || s1 != Big32(frame + 20)) break;
            const uint32_t page = Big32(frame);
            if (page == 0) break;
            pending[page] = at + 24;
            // Nonzero only in the last frame of a transaction, where it gives the database's size
            // in pages after the commit.
            if (const uint32_t commitSize = Big32(frame + 4); commitSize != 0) {
                for (const auto& [n, offset] : pending) logPages_[n] = offset;
                pending.clear();
                pages = commitSize;
            }
        }
        // A sound database has no more pages than the file and its log hold between them.
        pages_ = static_cast<uint32_t>(std::min<uint64_t>(pages, (file_.size() + log_.size()) / pageSize_ + 1));
    }

    std::string file_;
    std::string log_;
    std::map<uint32_t, size_t> logPages_;  // page number -> offset of its newest committed copy
    uint32_t pageSize_ = 0;
    uint32_t usable_ = 0;
    uint32_t pages_ = 0;
};

// A record is a header of type numbers followed by the values, so two positions advance together:
// at through the header and body through the values. On failure, columns may already hold some
// values, and the caller has to discard them.
bool ParseRecord(const std::string& payload, std::vector<Value>& columns) {
    const Span s {reinterpret_cast<const unsigned char*>(payload.data()), payload.size()};
    size_t at = 0;
    uint64_t headerSize;
    // The header size counts its own varint, so it cannot be smaller than the bytes just read.
    if (!Varint(s, at, headerSize) || headerSize > s.size || headerSize < at) return false;
    size_t body = static_cast<size_t>(headerSize);
    while (at < headerSize) {
        uint64_t serial;
        if (!Varint(s, at, serial) || at > headerSize) return false;
        Value v;
        size_t length = 0;
        // Indexed by type number: 1 to 6 are integers, where 5 takes 6 bytes and 6 takes 8, and 7
        // is an 8-byte floating-point number.
        static const size_t kIntLength[] = {0, 1, 2, 3, 4, 6, 8, 8};
        if (serial >= 1 && serial <= 7) {
            length = kIntLength[serial];
        } else if (serial == 10 || serial == 11) {
            return false;
        } else if (serial >= 12) {
            // Even numbers are blobs and odd ones text: 23 is text of (23 - 12) / 2 = 5 bytes. The
            // length is compared while still 64 bits wide, before the cast could shorten it.
            const uint64_t n = (serial - 12) / 2;
            if (n > s.size) return false;
            length = static_cast<size_t>(n);
        }
        // body never passes s.size, so the subtraction cannot wrap, whereas body + length might.
        if (length > s.size - body) return false;
        const unsigned char* d = s.data + body;
        if (serial >= 1 && serial <= 6) {
            // Starting from all ones carries the sign into the upper bytes: the single byte 0xFF
            // gives -1, and 0x01 0x2C gives 300.
            int64_t x = (d[0] & 0x80) ? -1 : 0;
            for (size_t i = 0; i < length; ++i) x = static_cast<int64_t>((static_cast<uint64_t>(x) << 8) | d[i]);
            v.type = Value::Integer;
            v.integer = x;
        } else if (serial == 7) {
            uint64_t bits = 0;
            for (size_t i = 0; i < 8; ++i) bits = (bits << 8) | d[i];
            v.type = Value::Real;
            std::memcpy(&v.real, &bits, 8);
        } else if (serial == 8 || serial == 9) {
            // These two types are the constants 0 and 1 and take no bytes in the body.
            v.type = Value::Integer;
            v.integer = serial == 9;
        } else if (serial >= 12) {
            v.type = serial % 2 ? Value::Text : Value::Blob;
            v.bytes.assign(reinterpret_cast<const char*>(d), length);
        }
        body += length;
        columns.push_back(std::move(v));
    }
    return true;
}

class Reader {
public:
    // Page numbers start at 1, so the flags need one more entry than there are pages.
    explicit Reader(const Database& db) : db_(db), used_(db.pages() + 1, false), budget_(db.bytes()) {}

    // Marks the pages of the free list: they hold nothing live.
    void MarkFreeList() {
        uint32_t trunk = db_.HeaderField(32);
        for (uint32_t guard = 0; trunk != 0 && guard < db_.pages(); ++guard) {
            const Span page = db_.Page(trunk);
            if (page.size < 8 || used_[trunk]) return;
            used_[trunk] = true;
            const uint32_t leaves = Big32(page.data + 4);
            // A trunk page lists its leaves from byte 8 on. A 4096-byte page has room for 1022,
            // and the size test stops a larger, damaged count there.
            for (uint32_t i = 0; i < leaves && 8 + 4 * (i + 1) <= page.size; ++i) {
                const uint32_t leaf = Big32(page.data + 8 + 4 * i);
                // Free pages can still hold deleted rows. Marking them keeps ReadStrayLeaves from
                // bringing those back.
                if (leaf != 0 && leaf <= db_.pages()) used_[leaf] = true;
            }
            trunk = Big32(page.data);
        }
    }

    // Reads the table b-tree rooted at page into rows; false when any part of it is unreadable.
    bool Walk(uint32_t page, std::vector<Row>& rows, int depth = 0) {
        // A page already used is refused, so a damaged tree that points back to itself or into
        // another tree ends here.
        if (depth > kMaxDepth || page == 0 || page > db_.pages() || used_[page]) return false;
        const Span s = db_.Page(page);
        // Page 1 starts with the 100-byte file header. Only the page header moves by that much;
        // cell pointers still count from the start of the page.
        const size_t head = page == 1 ? 100 : 0;
        if (s.size < head + 8) return false;
        const unsigned char type = s.data[head];
        if (type != kTableLeaf && type != kTableInterior) return false;
        // Marked before the children are visited, so that none of them can lead back to this page.
        used_[page] = true;
        if (type == kTableLeaf) return ReadLeaf(s, head, rows);
        if (s.size < head + 12) return false;
        bool whole = true;
        const uint32_t cells = Big16(s.data + head + 3);
        for (uint32_t i = 0; i < cells; ++i) {
            // The cell pointers follow a 12-byte header here and an 8-byte one in a leaf. The
            // extra four bytes name the right-most child.
            const size_t pointer = head + 12 + 2 * i;
            if (pointer + 2 > s.size) return false;
            const size_t cell = Big16(s.data + pointer);
            if (cell + 4 > s.size) {
                whole = false;
                continue;
            }
            // &= always runs the Walk, so one bad child is remembered without costing the rows of
            // the others.
            whole &= Walk(Big32(s.data + cell), rows, depth + 1);
        }
        // The call stands before whole, since && would otherwise skip the right-most child after
        // any earlier damage.
        return Walk(Big32(s.data + head + 8), rows, depth + 1) && whole;
    }

    // Every table leaf page that no tree or free list has claimed.
    void ReadStrayLeaves(std::vector<Row>& rows) {
        // Page 1 holds the schema and is left out. A leaf does not say which table it belongs to,
        // so these rows still need checking by whoever uses them.
        for (uint32_t n = 2; n <= db_.pages(); ++n) {
            if (used_[n]) continue;
            const Span s = db_.Page(n);
            if (s.size < 8 || s.data[0] != kTableLeaf) continue;
            used_[n] = true;
            ReadLeaf(s, 0, rows);
        }
    }

private:
    // The cells of a table leaf; false when one of them could not be read.
    bool ReadLeaf(Span s, size_t head, std::vector<Row>& rows) {
        bool whole = true;
        const uint32_t cells = Big16(s.data + head + 3);
        for (uint32_t i = 0; i < cells; ++i) {
            const size_t pointer = head + 8 + 2 * i;
            if (pointer + 2 > s.size) return false;
            size_t at = Big16(s.data + pointer);
            uint64_t size;
            uint64_t rowid;
            std::string payload;
            Row row;
            // The order counts: each varint moves at forward, and the payload starts right behind
            // the row id. A cell that fails is skipped and the rest are still read.
            if (!Varint(s, at, size) || !Varint(s, at, rowid) || !Payload(s, at, size, payload) ||
                !ParseRecord(payload, row.columns)) {
                whole = false;
                continue;
            }
            row.rowid = static_cast<int64_t>(rowid);
            rows.push_back(std::move(row));
        }
        return whole;
    }

    // The cell's payload of size bytes starting at at, followed into its overflow pages.
    bool Payload(Span s, size_t at, uint64_t size, std::string& out) {
        const uint64_t u = db_.usable();
        // Cells of a sound file never share bytes, so all of them together are no larger
        // than the input; damaged cells pointing at the same bytes over and over stop here.
        if (size == 0 || size > budget_) return false;
        budget_ -= size;
        // SQLite's limits for the part of a payload kept in the leaf itself. With 4096 usable
        // bytes they are 4061 and 489.
        const uint64_t maxLocal = u - 35, minLocal = (u - 12) * 32 / 255 - 23;
        uint64_t local = size;
        if (size > maxLocal) {
            // Chooses the local part so that overflow pages are filled: 5000 bytes keep 489 + 4511
            // % 4092 = 908 here and leave exactly 4092 for one page. For 4500 the sum is 4500,
            // above 4061, so only 489 stay.
            local = minLocal + (size - minLocal) % (u - 4);
            if (local > maxLocal) local = minLocal;
        }
        // When the payload overflows, four more bytes after the local part name the first overflow
        // page.
        if (at + local > s.size || (local < size && at + local + 4 > s.size)) return false;
        out.assign(reinterpret_cast<const char*>(s.data + at), static_cast<size_t>(local));
        if (local == size) return true;
        uint32_t next = Big32(s.data + at + local);
        while (out.size() < size) {
            // Marking overflow pages also ends a chain that runs in a circle.
            if (next == 0 || next > db_.pages() || used_[next]) return false;
            const Span o = db_.Page(next);
            if (o.size < u) return false;
            used_[next] = true;
            const size_t take = static_cast<size_t>(std::min<uint64_t>(u - 4, size - out.size()));
            out.append(reinterpret_cast<const char*>(o.data + 4), take);
            next = Big32(o.data);
        }
        return true;
    }

    // Held by reference, so the Database has to outlive the Reader.
    const Database& db_;
    std::vector<bool> used_;  // pages already read, or known not to hold rows of the table
    uint64_t budget_;         // payload bytes still to be had
};

}  // namespace

// With ignoreLog the log is not even read, and the rows are those in the main file alone.
Table ReadTable(const std::string& path, const std::string& table, bool ignoreLog) {
    return ReadTableFrom(ReadWhole(path), ignoreLog ? "" : ReadWhole(path + "-wal"), table);
}

Table ReadTableFrom(std::string file, std::string log, const std::string& table) {
    Table result;
    const Database db(std::move(file), std::move(log));
    if (!db.valid()) return result;
    Reader reader(db);
    // Runs before any tree is walked, so a damaged tree that points to a free page is refused
    // there.
    reader.MarkFreeList();
    std::vector<Row> schema;
    const bool schemaWhole = reader.Walk(1, schema);
    uint32_t root = 0;
    for (const Row& row : schema) {
        const auto& c = row.columns;
        // A schema row has five columns: type, name, table name, root page and SQL. Views have
        // root page 0, and page 1 is the schema itself, hence the test for above 1.
        if (c.size() == 5 && c[0].type == Value::Text && c[0].bytes == "table" && c[1].type == Value::Text &&
            c[1].bytes == table && c[3].type == Value::Integer && c[3].integer > 1 && c[3].integer <= db.pages()) {
            root = static_cast<uint32_t>(c[3].integer);
        }
    }
    // The pages of the other tables are theirs: a stray leaf is one that no tree reaches.
    for (const Row& row : schema) {
        const auto& c = row.columns;
        if (c.size() == 5 && c[3].type == Value::Integer && c[3].integer > 1 && c[3].integer <= db.pages() &&
            static_cast<uint32_t>(c[3].integer) != root) {
            // These rows are thrown away: the walk is done for the marks it leaves. An index root
            // is refused by Walk at once.
            std::vector<Row> theirs;
            reader.Walk(static_cast<uint32_t>(c[3].integer), theirs);
        }
    }
    if (root != 0) {
        result.found = true;
        // Walk stands first so that the table is read even when the schema was damaged; whole then
        // still comes out false.
        result.whole = reader.Walk(root, result.rows) && schemaWhole;
    }
    // A schema that reads whole and names no such table means there is none to rescue.
    if (!result.whole && (root != 0 || !schemaWhole)) reader.ReadStrayLeaves(result.rows);
    // With a damaged schema, found can be false while rows holds stray ones, so a caller cannot
    // take found alone as a sign that nothing was read.
    return result;
}

}  // namespace eng::PrefsPages
