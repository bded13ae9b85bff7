// wnl: the calendar of 舟霁牌万年历 in a terminal and for scripts. The commands run the
// window's own code on the headless backend, but for render, which photographs the
// desktop window itself; this file only reads the command line.
//
// The program's texts are GBK like everywhere else; they leave as UTF-8 (GbkToUtf8) and
// box texts typed on the command line come in through Utf8ToGbk. The help texts below
// are ASCII or UTF-8 literals (u8"").
#include <CLI/CLI.hpp>

#include <string>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/terminal.h"
#include "runtime/clock.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"

namespace {

using cli::Argument;

// u8 literals are char8_t in C++20 and do not convert to const char*, so the library receives them
// through this cast.
const char* Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

const char* const kTodayHelp =
    Utf8(u8"Fix the clock to this day (2023-01-05, 2023/1/5, 2023年1月5日, 20230105): today's "
         u8"mark and the defaults");

// Shared by the top-level help and, through Describe, by every command's help.
constexpr char kFooter[] =
    "Options may stand before or after the arguments; -- ends the options.\n"
    "Exit status: 0 done, 1 no answer (out of range, no such date), 2 usage error.";

// The parser's message with each argument it quotes cut to a readable length.
std::string ShortWords(std::string_view message) {
  // Splits on single spaces, cuts each word with cli::Cut, and rejoins them with the same spaces.
  // The `<=` bound also visits the empty piece after a trailing space, so "a " stays "a ", doubled
  // spaces survive, and an empty message gives "".
  std::string out;
  std::size_t start = 0;
  while (start <= message.size()) {
    std::size_t end = message.find(' ', start);
    if (end == std::string_view::npos) end = message.size();
    out += cli::Cut(message.substr(start, end - start));
    if (end < message.size()) out += ' ';
    start = end + 1;
  }
  return out;
}

// A positional argument that remembers whether it was given.
struct Positional {
  std::string text;
  // Set by AddPositional, which must run before value() is called.
  CLI::Option* option = nullptr;

  // Separates a missing argument (nullopt) from one given as an empty text.
  Argument value() const { return option->count() > 0 ? Argument(text) : std::nullopt; }
};

// What a command's own --help tells after its options, then what all commands share.
void Describe(CLI::App& command, const char* text) {
  // Replaces the command's footer with its own text followed by the shared footer.
  command.footer(std::string(text) + "\n\n" + kFooter);
}

// The same string is bound at the top level and in every command, so --today may stand before or
// after the command name and the last one given wins.
void AddToday(CLI::App& command, std::string& today) {
  command.add_option("--today", today, kTodayHelp)->type_name("DATE");
}

void AddPositional(CLI::App& command, Positional& p, const char* name, const char* help) {
  // An empty type name keeps the help from printing a type after the argument's name.
  p.option = command.add_option(name, p.text, help)->type_name("");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app(Utf8(u8"wnl: the perpetual calendar 舟霁牌万年历 in a terminal.\n"
                    u8"Without a command it shows this month, as 'wnl month'."),
               "wnl");
  app.set_version_flag("--version", "wnl " WNL_VERSION);
  // At most one command. With none, the program falls through to the month grid at the end.
  app.require_subcommand(0, 1);
  app.footer(kFooter);
  // Every parse failure is prefixed "wnl:" and has each word cut to a readable length, so a huge
  // argument cannot flood the message.
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    return "wnl: " + ShortWords(e.what()) + "\nRun 'wnl --help' for more information.\n";
  });
  std::string today;
  AddToday(app, today);

  CLI::App* month = app.add_subcommand("month", "The month grid, as the window draws it");
  bool month_json = false;
  Positional month_year;
  // The range is the window's own; the text goes into its box unchecked here, and MonthCommand
  // reports what the window says of it.
  AddPositional(*month, month_year, "YEAR", "Text of the year box (1902-2047)");
  Positional month_month;
  AddPositional(*month, month_month, "MONTH", "Text of the month box (1-12)");
  month->add_flag("--json", month_json,
                  "Print the redraw as one JSON object: header, cleared, and every canvas write");
  AddToday(*month, today);
  Describe(*month,
           Utf8(u8"The header line, the weekday names, and each day's number over its solar\n"
                u8"term, festival or lunar day; today in brackets, or on cyan in a terminal.\n"
                u8"YEAR and MONTH go into the window's boxes as typed, so 2022, ２０２２ and\n"
                u8"2022年 all read 2022; without them the boxes keep today's year and month.\n"
                u8"Out of range, the window's message goes to standard error (with --json, it\n"
                u8"is the header) and the status is 1.\n"
                u8"In a terminal the grid fits its width (or COLUMNS): narrower columns cut\n"
                u8"names with '…', a wide one shows them whole; piped, it keeps its standard width.\n"
                u8"Example: wnl month 2023 3"));

  CLI::App* lunar = app.add_subcommand("lunar", "The lunar date of a Gregorian day or a range");
  bool lunar_tsv = false;
  bool lunar_json = false;
  Positional lunar_from;
  // Both positionals are optional; LunarCommand receives nullopt for those not given.
  AddPositional(*lunar, lunar_from, "DATE", "Gregorian day, such as 2023-01-05 (default: today)");
  Positional lunar_to;
  AddPositional(*lunar, lunar_to, "TO", "Last day of a range");
  lunar->add_flag("--tsv", lunar_tsv,
                  "One line a day: YYYY-MM-DD TAB YEAR TAB MONTH TAB DAY TAB LEAP (0 or 1), or "
                  "YYYY-MM-DD TAB none");
  lunar->add_flag("--json", lunar_json,
                  "A JSON array with one object a day: everything the calendar knows of it");
  AddToday(*lunar, today);
  Describe(*lunar,
           Utf8(u8"Lines like '2023-03-22  癸卯年 闰二月初一', followed by the solar term and the\n"
                u8"festival of the day where there are any; the lunar months have their\n"
                u8"traditional names, 正月 to 十月, 冬月 and 腊月. A day may be written 2023-01-05,\n"
                u8"2023-1-5, 2023/1/5, 2023.1.5, 2023年1月5日 or 20230105, in full-width digits\n"
                u8"too. A day that does not exist, or outside 0100-01-01..9999-12-31, has\n"
                u8"status 1. The lunar calendar runs from 1800-01-01 to 2400-12-31: a single\n"
                u8"day outside it has status 1, days of a range outside it read 'none'. The\n"
                u8"table answers 1901-02-19 to 2048-12-31; other days are computed from the\n"
                u8"new moons and solar terms and end in '(computed)'. A\n"
                u8"day whose new moon or term lies too near midnight to be sure ends in\n"
                u8"'(uncertain: ...)', saying what the other day would give.\n"
                u8"With --json, each day's object holds: date; weekday (0 Sunday .. 6\n"
                u8"Saturday) and weekday_name; lunar (year, month, day, leap, year_name,\n"
                u8"month_name, day_name; null outside the lunar calendar); stem_branch (year,\n"
                u8"month, day: the month begins on the day of its solar term, 立春 beginning\n"
                u8"寅); zodiac; term (name and moment, UTC+8, or null); festival (the one the\n"
                u8"month view shows where no term begins, or null); festivals (every one of\n"
                u8"the day, each with its name and category: 1 public holiday, 2 Gregorian\n"
                u8"day, 3 lunar day; 除夕 included); source ('table' or 'computed', null\n"
                u8"outside the lunar calendar); uncertain (null, or a list of what is in\n"
                u8"doubt: concerns 'month_start', 'next_month_start' or 'term', the day given\n"
                u8"and the other_day the other choice would give).\n"
                u8"Examples: wnl lunar 2023-03-20 2023-03-25;  wnl lunar --json 2024年5月12日"));

  CLI::App* solar = app.add_subcommand("solar", "The Gregorian day of a lunar date");
  bool solar_leap = false;
  bool solar_tsv = false;
  Positional solar_year;
  // With --tsv, "-" stands here and the lunar dates are read from standard input.
  AddPositional(*solar, solar_year, "YEAR", "Lunar year (or - with --tsv)");
  Positional solar_month;
  AddPositional(*solar, solar_month, "MONTH", "Lunar month, 1-12");
  Positional solar_day;
  AddPositional(*solar, solar_day, "DAY", "Lunar day, 1-30");
  // A plain flag: it tells the lunar date's month to be the leap month after MONTH.
  solar->add_flag("--leap", solar_leap, "The day lies in the leap month after MONTH");
  solar->add_flag("--tsv", solar_tsv,
                  "Read lines 'YEAR MONTH DAY LEAP' from standard input (give -) and print "
                  "YYYY-MM-DD, or none, for each");
  AddToday(*solar, today);
  Describe(*solar,
           Utf8(u8"Prints the day as 'wnl lunar' does. A lunar date that does not exist (a day\n"
                u8"its month lacks, a leap month the year does not have) is reported on\n"
                u8"standard error with status 1.\n"
                u8"Examples: wnl solar 2023 2 1 --leap;  printf '2023 2 1 1\\n' | wnl solar --tsv -"));

  CLI::App* terms = app.add_subcommand("terms", "The 24 solar terms of a year");
  bool terms_tsv = false;
  Positional terms_year;
  AddPositional(*terms, terms_year, "YEAR", "Gregorian year, 1800-2400 (default: this year)");
  terms->add_flag("--tsv", terms_tsv, Utf8(u8"Lines K TAB NAME TAB MM-DD HH:MM:SS, K = 1 for 小寒"));
  AddToday(*terms, today);
  Describe(*terms,
           Utf8(u8"The moment at which each term begins, to the second, in term order from\n"
                u8"小寒 to 冬至, in the civil time that decides its day: UTC+8, or Beijing's\n"
                u8"local mean time (+07:45:40) before 1929; --tsv keeps UTC+8 throughout. The\n"
                u8"table answers 1880 to 2079; the other years of 1800 to 2400 are computed\n"
                u8"and marked '(computed)'. Years outside have status 1.\n"
                u8"Example: wnl terms 2024"));

  CLI::App* render = app.add_subcommand("render", "A picture of the window showing a month");
  bool render_canvas = false;
  std::string render_file;
  Positional render_year;
  AddPositional(*render, render_year, "YEAR", "Text of the year box (1902-2047)");
  Positional render_month;
  AddPositional(*render, render_month, "MONTH", "Text of the month box (1-12)");
  // The one required option; the parser itself refuses a render without it.
  render->add_option("-o,--output", render_file,
                     "Where the picture goes, in the format its extension names (png, jpg, "
                     "bmp, ...); - is standard output, as PNG")
      ->type_name("FILE")
      ->required();
  // Chooses the canvas alone instead of the whole client area.
  render->add_flag("--canvas", render_canvas, "Only the month grid: the 440x280 canvas");
  AddToday(*render, today);
  Describe(*render,
           Utf8(u8"The calendar window itself, as the desktop paints it, drawn without a screen\n"
                u8"(Qt's offscreen platform, unless QT_QPA_PLATFORM names another). The picture\n"
                u8"is the window's client area, everything inside its frame: 456x351 pixels, or\n"
                u8"with --canvas the 440x280 month grid alone. QT_SCALE_FACTOR=2 doubles both.\n"
                u8"YEAR and MONTH go into the boxes as typed, as for 'wnl month'. Out of range,\n"
                u8"the picture shows the window with the message in its header and the month\n"
                u8"drawn before; the message goes to standard error and the status is 1, as it\n"
                u8"is when the file cannot be written. The file's extension chooses the format\n"
                u8"among those Qt's image writers offer (png, jpg or jpeg, bmp, and webp or\n"
                u8"tiff where their plugins are installed); a name without one gets PNG, and\n"
                u8"an extension that names no such format is a usage error (status 2). The\n"
                u8"year box has the focus, as at start, but the picture shows no text cursor.\n"
                u8"Example: wnl render 2024 2 -o february.png"));

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help, version or error and gives 0 for --help and --version. Any other
    // result becomes the usage status 2.
    return app.exit(e) == 0 ? cli::kSuccess : cli::kUsageError;
  }

  // The clock is fixed before any command runs, so Today(), today's mark and every default see the
  // given day. A bad --today stops the program with the status its reading earns.
  if (!today.empty()) {
    const cli::DayArgument day = cli::ReadDay(today);
    if (day.reading != cli::DayReading::kDay) {
      cli::Complain(cli::DayMessage("--today", today, day.reading));
      return cli::DayStatus(day.reading);
    }
    runtime::FixClock(cli::DateValueOf(day.day));
  }

  // The one command that needs Qt; it makes its own runtime, on the Qt backend.
  if (render->parsed()) {
    return cli::RenderCommand(argv, render_year.value(), render_month.value(), render_file,
                              render_canvas);
  }

  // Switches standard output to binary before anything is written.
  cli::UseBinaryStreams();
  // The backend is declared first so it outlives the runtime that uses it. Both live until main
  // returns, around whichever command runs.
  runtime::headless::HeadlessBackend backend;
  runtime::Runtime runtime(backend);
  if (lunar->parsed()) return cli::LunarCommand(lunar_from.value(), lunar_to.value(), lunar_tsv, lunar_json);
  if (solar->parsed()) {
    return cli::SolarCommand(solar_year.value(), solar_month.value(), solar_day.value(), solar_leap,
                             solar_tsv);
  }
  if (terms->parsed()) return cli::TermsCommand(terms_year.value(), terms_tsv);
  if (month->parsed()) return cli::MonthCommand(month_year.value(), month_month.value(), month_json);
  // No command was given: the month grid with the boxes' defaults and no JSON, the same as 'wnl
  // month'.
  return cli::MonthCommand(std::nullopt, std::nullopt, false);
}
