/*
 * Runs the lookup program as a child process through fork and execv and checks what it does.
 * Standard input is a temporary file. Standard output goes to a temporary file, a pipe with no
 * reader, /dev/full or /dev/null, and standard error goes to a temporary file. The parent collects
 * the exit code, any terminating signal, both outputs and the child's peak resident memory.
 * RunLookup writes a string to a file and passes it to RunLookupOn. ExpectedFor computes the
 * core's batch output for the same text, so lines read from standard input can be compared with
 * it.
 */
#include "CharLookup.h"
#include "CharTable.h"
#include "Utf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
  int exitCode = -1;  // -1 when killed by a signal
  int signal = 0;
  std::string out, err;
  // Peak resident set size of the child, as wait4 reports it in its resource usage.
  long maxRssKiB = 0;
};

// Only File captures anything. With the other three, the child never writes to the output
// temporary file, so run.out stays empty.
enum class Output { File, ClosedPipe, DevFull, DevNull };

std::string ReadAll(std::FILE* file) {
  std::string text;
  // The child moved the file offset it shares with this stream. Rewinding resets that offset to 0;
  // without it fread would start at the end and return nothing.
  std::rewind(file);
  char buf[65536];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file)) > 0;) text.append(buf, n);
  return text;
}

// Runs quorravel-lookup with `args` and the file `in` on standard input.
Outcome RunLookupOn(std::FILE* in, const std::vector<std::string>& args, Output output = Output::File,
                    bool parentIgnoresSigpipe = false) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (!out || !err) throw std::runtime_error("tmpfile failed");
  // The child reads through the inherited descriptor, not this stream. Buffered bytes must
  // therefore reach the file first, and the shared offset must be back at 0.
  std::fflush(in);
  std::rewind(in);

  int outFd = fileno(out);
  int pipeFds[2] = {-1, -1};
  if (output == Output::ClosedPipe) {
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    close(pipeFds[0]);  // no reader: the first write meets a closed pipe
    outFd = pipeFds[1];
  } else if (output == Output::DevFull || output == Output::DevNull) {
    // Every write to /dev/full fails for lack of space, and /dev/null discards everything, so
    // neither leaves output to read back.
    outFd = open(output == Output::DevFull ? "/dev/full" : "/dev/null", O_WRONLY);
  }

  std::vector<char*> argv;
  std::string program = QUORRAVEL_LOOKUP;
  argv.push_back(program.data());
  // execv takes non-const char pointers, so the const arguments are copied. These copies must stay
  // alive until execv, because argv points into their buffers.
  std::vector<std::string> copies(args);
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    // In the child, replace descriptors 0, 1 and 2 before exec so the program sees the chosen
    // input and outputs.
    dup2(fileno(in), 0);
    dup2(outFd, 1);
    dup2(fileno(err), 2);
    // Mimics a parent that starts the program with SIGPIPE ignored and blocked. An ignored
    // disposition and the signal mask both survive execv, so the program itself has to undo them.
    if (parentIgnoresSigpipe) {
      std::signal(SIGPIPE, SIG_IGN);
      sigset_t set;
      sigemptyset(&set);
      sigaddset(&set, SIGPIPE);
      sigprocmask(SIG_BLOCK, &set, nullptr);
    }
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips atexit handlers and does not flush stdio buffers
    // copied from the test process.
    _exit(127);
  }
  // The parent closes its copy of the pipe write end or device descriptor. The output temporary
  // file stays open so it can be read back.
  if (outFd != fileno(out)) close(outFd);
  int status = 0;
  rusage usage{};
  // wait4 gives both the exit status and the resource usage of this particular child.
  wait4(pid, &status, 0, &usage);

  Outcome run;
  // If the child was killed, exitCode keeps its -1 and signal holds the signal number. On a normal
  // exit, signal stays 0.
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  run.maxRssKiB = usage.ru_maxrss;
  std::fclose(out);
  std::fclose(err);
  return run;
}

Outcome RunLookup(const std::vector<std::string>& args, const std::string& input = {}, Output output = Output::File,
                  bool parentIgnoresSigpipe = false) {
  std::FILE* in = std::tmpfile();
  if (!in) throw std::runtime_error("tmpfile failed");
  // Buffered here; RunLookupOn flushes it before forking. An empty input leaves the child with an
  // empty file.
  std::fwrite(input.data(), 1, input.size(), in);
  Outcome run = RunLookupOn(in, args, output, parentIgnoresSigpipe);
  std::fclose(in);
  return run;
}

// What the program should print for a valid UTF-8 text: the core's batch.
std::string ExpectedFor(const std::string& utf8Text) {
  // Static, so the table lookup is built once and shared by every test that calls this.
  static const quorravel::CharLookup lookup(quorravel::BuiltinCharTable());
  std::u16string lines;
  // For example, "中a" yields kZhong followed by "\"a\"\n", which is the exact output asserted in
  // the stdin test.
  lookup.appendBatch(quorravel::FromUtf8(utf8Text), lines);
  return quorravel::ToUtf8(lines);
}

// Counts newline characters. The usage and error tests use it to require exactly one line on
// standard error.
int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The result line for 中: the quoted character, its stroke count and its quoted, comma-joined
// readings.
const std::string kZhong = "\"中\"\t4\t\"zhòng,zhōng\"\n";

TEST(Cli, LooksUpEveryCodeUnitOfEachArgument) {
  // A space gives an empty line. "--" is not itself looked up, and the arguments after it are
  // looked up as text even when they start with a dash.
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  } const cases[] = {
      {{"中", "a"}, kZhong + "\"a\"\n"},
      {{"中 a"}, kZhong + "\n\"a\"\n"},
      {{""}, ""},       // an empty text prints nothing and reads no input
      {{"😀"}, "\n\n"},  // one line per surrogate half
      {{"--", "-x", "--help"}, "\"-\"\n\"x\"\n\"-\"\n\"-\"\n\"h\"\n\"e\"\n\"l\"\n\"p\"\n"},
      {{"-"}, "\"-\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "" : c.args[0]);
    // Standard input holds text, yet only the arguments appear in the output, so arguments take
    // the place of standard input.
    const Outcome run = RunLookup(c.args, "ignored");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, c.expected);
    EXPECT_EQ(run.err, "");
  }
}

TEST(Cli, StandardInputGivesTheSameLinesAsTheCore) {
  const std::string inputs[] = {
      "", "中a", "钓鱼岛是中国的领土和主权\n", std::string("\0\t\r\n \x7f", 6), "“中”，x😀é\u00A0\u200B\uFEFF\uE000",
  };
  for (const auto& input : inputs) {
    SCOPED_TRACE(input);
    const Outcome run = RunLookup({}, input);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, ExpectedFor(input));
    EXPECT_EQ(run.err, "");
  }
  // Pins one concrete output, so the program and ExpectedFor cannot agree while both being wrong.
  EXPECT_EQ(RunLookup({}, "中a").out, kZhong + "\"a\"\n");
}

TEST(Cli, SequencesSplitAcrossReadChunksDecodeWhole) {
  // A 64 KiB read ends at every position inside two-, three- and four-byte
  // sequences, then a long mixed text crosses many more chunk ends.
  for (std::size_t prefix = 65532; prefix <= 65536; ++prefix) {
    // With a prefix of 65532, 中 occupies bytes 65534 to 65536. A 65536-byte read therefore ends
    // after its first two bytes, and the rest arrives in the next read.
    const std::string input = std::string(prefix, 'q') + "é中😀é中😀";
    SCOPED_TRACE(prefix);
    const Outcome run = RunLookup({}, input);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.out, ExpectedFor(input));
  }
  const char* pieces[] = {"a", " ", "é", "中", "国", "，", "😀", "\n", "𠀀"};
  // A fixed seed makes the 1.5 MB mixed text identical on every run.
  std::mt19937 random(7);
  std::string input;
  while (input.size() < 1500000) input += pieces[random() % std::size(pieces)];
  const Outcome run = RunLookup({}, input);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, ExpectedFor(input));
}

TEST(Cli, InvalidUtf8OnStandardInputNamesTheByteOffset) {
  struct Case {
    const char* name;
    std::string bad;
    std::string after;
  } const cases[] = {
      {"overlong two-byte", "\xC0\xAF", "a"},
      {"overlong three-byte", "\xE0\x80\xAF", "a"},
      {"UTF-8 encoded surrogate", "\xED\xA0\x80", "a"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "a"},
      {"lone continuation byte", "\x80", "a"},
      {"byte FF", "\xFF", "a"},
      {"truncated, more follows", "\xE4\xB8", "a"},
      {"truncated at the end", "\xE4\xB8", ""},
      {"truncated four-byte at the end", "\xF0\x9F\x98", ""},
  };
  // The long prefix is 131073 bytes. The bad sequence then starts past two full 64 KiB reads, so
  // the reported offset must count the bytes of the earlier reads.
  const std::string prefixes[] = {"中a", std::string(65536 * 2 + 1, 'z')};
  for (const auto& prefix : prefixes) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", prefix of " + std::to_string(prefix.size()) + " bytes");
      const Outcome run = RunLookup({}, prefix + c.bad + c.after);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(LineCount(run.err), 1);
      EXPECT_NE(run.err.find("invalid UTF-8"), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("byte offset " + std::to_string(prefix.size()) + ":"), std::string::npos) << run.err;
      // The lines for the valid text before the bad sequence are written before the program stops
      // with exit code 2.
      EXPECT_EQ(run.out, ExpectedFor(prefix));  // the text before the bad byte is still looked up
    }
  }
}

// The reading in context in each word-list format, through the whole program:
// 行 is háng in 银行 and xíng in 行走; the lines keep the table's order.
TEST(Cli, EachWordListFormatCarriesTheReadingInContext) {
  const std::string text = "银行行走";
  // In tsv, 行 appears twice. Both rows share the same readings column, but the reading column
  // differs with the neighbouring character.
  const Outcome tsv = RunLookup({"--format=tsv", text});
  EXPECT_EQ(tsv.out,
            "character\tstrokes\treadings\treading\n"
            "银\t11\tyín\tyín\n"
            "行\t6\txíng,háng,hàng,héng\tháng\n"
            "行\t6\txíng,háng,hàng,héng\txíng\n"
            "走\t7\tzǒu\tzǒu\n");
  // csv rows end in CRLF, and --tone=numbers writes every reading with a tone digit.
  const Outcome csv = RunLookup({"--format=csv", "--tone=numbers", text});
  EXPECT_NE(csv.out.find("\"xing2,hang2,hang4,heng2\",hang2\r\n"), std::string::npos) << csv.out;
  const Outcome json = RunLookup({"--format=json", text});
  EXPECT_NE(json.out.find("\"readings\":[\"xíng\",\"háng\",\"hàng\",\"héng\"],\"reading\":\"háng\",\"found\":true"),
            std::string::npos)
      << json.out;
  const Outcome html = RunLookup({"--format=html", text});
  EXPECT_NE(html.out.find("háng</span>行"), std::string::npos) << html.out;
  EXPECT_NE(html.out.find("xíng</span>行"), std::string::npos) << html.out;
  // With no format option, the table line itself is printed, and its readings come in a different
  // order from the readings column above.
  EXPECT_EQ(RunLookup({"行"}).out, "\"行\"\t6\t\"háng,hàng,héng,xíng\"\n");
}

// Argument numbers count from 1, and byte offsets count from 0 within the argument. In
// "a\xC0\xAF", the bad sequence starts at offset 1. A truncated sequence is reported at the offset
// where it starts.
TEST(Cli, UsageErrorsExitWithTwoAndPrintNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string mention;
  } const cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"中", "-x"}, "unknown option '-x'"},
      {{"中", "a\xC0\xAF"}, "argument 2 is not valid UTF-8 at byte offset 1"},
      {{"\xED\xA0\x80"}, "argument 1 is not valid UTF-8 at byte offset 0"},
      {{"\xE4\xB8"}, "argument 1 is not valid UTF-8 at byte offset 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mention);
    const Outcome run = RunLookup(c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(LineCount(run.err), 1);
    EXPECT_NE(run.err.find(c.mention), std::string::npos) << run.err;
  }
}

TEST(Cli, HelpAndVersion) {
  const Outcome help = RunLookup({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  // rfind with a start position of 0 matches only at the beginning, so this requires the output to
  // start with the usage line.
  EXPECT_EQ(help.out.rfind("Usage: quorravel-lookup", 0), 0u) << help.out;

  // --version takes effect even after a text argument, and no lookup line is printed.
  const Outcome version = RunLookup({"中", "--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "quorravel-lookup 1.0.20131129\ncharacter table: " +
                             std::to_string(quorravel::BuiltinCharTable().lineCount()) + " lines\n");
}

TEST(Cli, ClosedOutputPipeEndsQuietly) {
  const std::string input(3000000, 'a');
  for (const bool parentIgnores : {false, true}) {
    SCOPED_TRACE(parentIgnores ? "SIGPIPE ignored and blocked by the parent" : "default SIGPIPE");
    const Outcome run = RunLookup({}, input, Output::ClosedPipe, parentIgnores);
    // With or without SIGPIPE ignored and blocked by the parent, the child must end by that signal
    // and print nothing to standard error.
    EXPECT_EQ(run.signal, SIGPIPE);
    EXPECT_EQ(run.err, "");
  }
}

TEST(Cli, FailedWriteIsAnErrorNotASuccess) {
  // Every write to /dev/full fails, so even a single result line must give exit code 1 and a
  // message.
  const Outcome run = RunLookup({"中"}, "", Output::DevFull);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("cannot write output"), std::string::npos) << run.err;
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__, while clang reports AddressSanitizer through __has_feature.
#define QUORRAVEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORRAVEL_ASAN 1
#endif
#endif

TEST(Cli, MemoryStaysFlatOnTenMillionCodeUnits) {
#ifdef QUORRAVEL_ASAN
  GTEST_SKIP() << "resident memory is not comparable under AddressSanitizer";
#endif
  // The input goes to its file piece by piece: the peak a child reports
  // includes what this process held when it forked.
  auto run = [](std::size_t units) {
    std::FILE* in = std::tmpfile();
    // 中, 国, a and the space are one unit each, 😀 is two and the newline one, for 7 in all. A
    // request for 100000 units writes 14286 pieces, which is 100002 units.
    const std::string piece = "中国a 😀\n";  // 7 code units
    for (std::size_t done = 0; done < units; done += 7) std::fwrite(piece.data(), 1, piece.size(), in);
    // Output goes to /dev/null, so neither process keeps the result lines.
    Outcome outcome = RunLookupOn(in, {}, Output::DevNull);
    std::fclose(in);
    return outcome;
  };
  const Outcome small = run(100000);
  const Outcome large = run(10000000);
  ASSERT_EQ(small.exitCode, 0);
  // The large run has 100 times the input, but its peak may exceed the small run's peak by at most
  // 8 MiB, that is 8 × 1024 KiB.
  ASSERT_EQ(large.exitCode, 0);
  // Holding the whole text or its lines would need hundreds of MiB more.
  EXPECT_LT(large.maxRssKiB, small.maxRssKiB + 8 * 1024)
      << "100,000 units: " << small.maxRssKiB << " KiB, 10,000,000 units: " << large.maxRssKiB << " KiB";
}

}  // namespace
