// Text and files from outside the program: a log line carries outside text escaped and cut to
// a fixed size, and a file named from outside is read only when it is a regular file within
// its size limit, without ever waiting on a FIFO or a device.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"

namespace {

namespace fs = std::filesystem;

// The size cut texts end with and what they may add past the limit: "... (N bytes)".
constexpr size_t kSuffixRoom = 32;

bool ValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

bool HasControlBytes(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

TEST(SafeLogText, OutsideTextBecomesOneBoundedReadableLine) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;  // whole result, or empty to check only the rules
    };
    const Case cases[] = {
        {"plain text stays", "colour", "colour"},
        {"Chinese stays", "发放奖励", "发放奖励"},
        {"a forged line", "k\x1b[2K\r\n[I] injected", "k\\x1B[2K\\x0D\\x0A[I] injected"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7F"},
        {"bytes that are not UTF-8", "a\xff\xc0\x80z", "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz"},
        {"a cut sequence at the end", "ab\xe5\x8f", "ab\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"an encoded surrogate", "\xed\xa0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a C1 control and a line separator", "a\xc2\x9b" "1m\xe2\x80\xa8z", "a\\u{009B}1m\\u{2028}z"},
        {"a long key", std::string(100000, 'k'), ""},
        {"200 x then a run of continuation bytes", std::string(200, 'x') + std::string(100000, '\x80'), ""},
        {"escapes past the limit", std::string(5000, '\x1b'), ""},
        {"Chinese past the limit", [] {
             std::string s;
             for (int i = 0; i < 1000; ++i) s += "鱼";
             return s;
         }(), ""},
    };
    for (const Case& c : cases) {
        const std::string out = eng::SafeLogText(c.text);
        if (!c.expected.empty()) {
            EXPECT_EQ(out, c.expected) << c.name;
        }
        EXPECT_LE(out.size(), eng::kLogTextLimit + kSuffixRoom) << c.name;
        EXPECT_FALSE(HasControlBytes(out)) << c.name;
        EXPECT_TRUE(ValidUtf8(out)) << c.name;
        if (c.text.size() > eng::kLogTextLimit) {
            EXPECT_NE(out.find("... (" + std::to_string(c.text.size()) + " bytes)"), std::string::npos) << c.name << ": " << out;
        }
    }
    // The cut falls between characters and escapes, never inside one.
    const std::string cut = eng::SafeLogText(std::string(199, 'x') + "\x1b" + "yyy");
    EXPECT_EQ(cut.substr(0, 203), std::string(199, 'x') + "... ");
    EXPECT_EQ(eng::SafeLogText("鱼鱼", 5), "鱼... (6 bytes)");
}

class BoundedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("fb-bounded-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    fs::path dir_;
};

TEST_F(BoundedFileTest, OnlyARegularFileWithinTheLimitIsRead) {
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        eng::BoundedFile::Status status;
        const char* says;
    };
    const Case cases[] = {
        {Write("ok.txt", "hello"), eng::BoundedFile::Status::Ok, ""},
        {Write("empty.txt", ""), eng::BoundedFile::Status::Ok, ""},
        {Write("limit.txt", std::string(1024, 'a')), eng::BoundedFile::Status::Ok, ""},
        {Write("big.txt", std::string(1025, 'a')), eng::BoundedFile::Status::TooLarge, "larger than the limit of 1 KiB"},
        {(dir_ / "none.txt").string(), eng::BoundedFile::Status::Missing, "does not exist"},
        {(dir_ / "none" / "deeper.txt").string(), eng::BoundedFile::Status::Missing, "does not exist"},
        {dir_.string(), eng::BoundedFile::Status::NotRegular, "not a regular file"},
        {"/dev/zero", eng::BoundedFile::Status::NotRegular, "not a regular file"},
        {"/dev/urandom", eng::BoundedFile::Status::NotRegular, "not a regular file"},
        {fifo, eng::BoundedFile::Status::NotRegular, "not a regular file"},  // no writer: must not wait for one
        {"", eng::BoundedFile::Status::Missing, "not a file name"},
        {std::string("ok.txt\0x", 8), eng::BoundedFile::Status::Missing, "not a file name"},
    };
    const auto start = std::chrono::steady_clock::now();
    for (const Case& c : cases) {
        const eng::BoundedFile f = eng::ReadBoundedFile(c.path, 1024);
        EXPECT_EQ(f.status, c.status) << c.path << ": " << f.error;
        EXPECT_NE(f.error.find(c.says), std::string::npos) << c.path << ": " << f.error;
        if (!f.ok()) {
            EXPECT_TRUE(f.text.empty()) << c.path;
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(eng::ReadBoundedFile(dir_ / "ok.txt", 1024).text, "hello");
    EXPECT_EQ(eng::ReadBoundedFile(dir_ / "limit.txt", 1024).text, std::string(1024, 'a'));
}

TEST_F(BoundedFileTest, LimitsReadAsPeopleWriteThem) {
    EXPECT_EQ(eng::SizeText(eng::kMiB), "1 MiB");
    EXPECT_EQ(eng::SizeText(512 * 1024), "512 KiB");
    EXPECT_EQ(eng::SizeText(1000), "1000 bytes");
}

TEST_F(BoundedFileTest, ACertificateFileMustHoldAPemCertificate) {
    const std::string pem = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
    struct Case {
        std::string path;
        const char* says;  // empty: usable
    };
    const Case cases[] = {
        {Write("ca.pem", pem), ""},
        {Write("two.pem", "junk\n" + pem + pem), ""},
        {Write("key.pem", "-----BEGIN PRIVATE KEY-----\nMIIB\n-----END PRIVATE KEY-----\n"), "holds no PEM certificate"},
        {Write("half.pem", "-----BEGIN CERTIFICATE-----\nMIIB\n"), "holds no PEM certificate"},
        {Write("empty.pem", ""), "holds no PEM certificate"},
        {(dir_ / "none.pem").string(), "does not exist"},
        {"/dev/zero", "not a regular file"},
        {Write("huge.pem", pem + std::string(eng::kCertificateFileLimit, 'a')), "larger than the limit of 4 MiB"},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto text = eng::ReadCertificateFile(c.path, &why);
        EXPECT_EQ(text.has_value(), *c.says == '\0') << c.path << ": " << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << c.path << ": " << why;
    }
    EXPECT_EQ(eng::ReadCertificateFile((dir_ / "ca.pem").string()), pem);
}

TEST(LimitedWarnings, TheFirstFewAreShownAndTheRestCounted) {
    eng::LimitedWarnings w(3);
    int shown = 0;
    for (int i = 0; i < 10; ++i) shown += w.Next() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(w.unshown(), 7);
    eng::LimitedWarnings few(3);
    few.Next();
    EXPECT_EQ(few.unshown(), 0);
}

TEST(LimitedLogScope, AScopeShowsItsFirstFewProblemsInnerScopesIncludedAndCountsTheRest) {
    eng::LogCapture log;
    {
        eng::LimitedLogScope outer("the file", 3);
        eng::Log::Info("an info line is let through");
        eng::Log::Warning("problem");
        {
            eng::LimitedLogScope inner("a file it reads", 100);
            for (int i = 0; i < 5; ++i) eng::Log::Error("problem");
        }
        eng::Log::Warning("problem");
    }
    EXPECT_EQ(log.Count("problem"), 3);
    EXPECT_TRUE(log.Contains("an info line is let through"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "the file: 4 more warnings and errors are not shown"));
    EXPECT_FALSE(log.Contains("a file it reads"));
    eng::Log::Warning("after the scope");
    EXPECT_TRUE(log.Contains("after the scope"));
}

}  // namespace
