#include "core/report.h"

#include <algorithm>
#include <cstdio>

namespace quorlan {
namespace {

// The length of the UTF-8 sequence at `text[i]`, or 0 when the bytes there
// are not one (overlong forms, surrogates and cut sequences included).
size_t Utf8Length(std::string_view text, size_t i) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) return 1;
  size_t n;
  unsigned min;
  if (c >= 0xc2 && c <= 0xdf) {
    n = 2, min = 0x80;
  } else if (c >= 0xe0 && c <= 0xef) {
    n = 3, min = 0x800;
  } else if (c >= 0xf0 && c <= 0xf4) {
    n = 4, min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > text.size()) return 0;
  unsigned value = c & (0x7f >> n);
  for (size_t k = 1; k < n; ++k) {
    unsigned char d = static_cast<unsigned char>(text[i + k]);
    if ((d & 0xc0) != 0x80) return 0;
    value = (value << 6) | (d & 0x3f);
  }
  if (value < min || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) {
    return 0;
  }
  return n;
}

constexpr std::string_view kReplacement = "\xef\xbf\xbd";

void JsonString(std::string& out, std::string_view text) {
  out += '"';
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = Utf8Length(text, i);
    if (n == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", c);
      out += code;
    } else {
      out.append(text, i, n);
    }
    i += n;
  }
  out += '"';
}

void HtmlText(std::string& out, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = Utf8Length(text, i);
    if (n == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\r':
        out += '\n';
        break;
      default:
        if (c < 0x20 && c != '\n' && c != '\t') {
          out += ' ';
        } else {
          out.append(text, i, n);
        }
    }
    i += n;
  }
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

ReportTotals EntryTotals(const ReportEntry& entry) {
  ReportTotals t;
  t.files = 1;
  t.converted = entry.status == EntryStatus::kConverted;
  t.failed = entry.status == EntryStatus::kFailed;
  t.skipped = entry.status == EntryStatus::kSkipped;
  t.lines = entry.lines;
  t.statements = entry.statements;
  t.untranslated = entry.untranslated;
  for (const ReportMessage& m : entry.messages) {
    t.errors += m.severity == Severity::kError;
    t.warnings += m.severity == Severity::kWarning;
  }
  return t;
}

void JsonTotals(std::string& out, const ReportTotals& t) {
  out += "{\"files\": " + std::to_string(t.files) +
         ", \"converted\": " + std::to_string(t.converted) +
         ", \"failed\": " + std::to_string(t.failed) +
         ", \"skipped\": " + std::to_string(t.skipped) +
         ", \"lines\": " + std::to_string(t.lines) +
         ", \"statements\": " + std::to_string(t.statements) +
         ", \"untranslated\": " + std::to_string(t.untranslated) +
         ", \"errors\": " + std::to_string(t.errors) +
         ", \"warnings\": " + std::to_string(t.warnings) +
         ", \"built\": " + std::to_string(t.built) +
         ", \"build_failed\": " + std::to_string(t.build_failed) + "}";
}

void JsonBuild(std::string& out, const ReportBuild& b) {
  out += "{\"status\": \"";
  out += BuildStatusName(b.status);
  out += "\", \"tool\": ";
  JsonString(out, b.tool);
  out += ", \"program\": ";
  JsonString(out, b.program);
  if (!b.reason.empty()) {
    out += ", \"reason\": ";
    JsonString(out, b.reason);
  }
  out += ", \"errors\": " + std::to_string(b.errors) +
         ", \"warnings\": " + std::to_string(b.warnings);
  if (!b.first_error.empty()) {
    out += ", \"first_error\": ";
    JsonString(out, b.first_error);
  }
  out += "}";
}

void JsonMessage(std::string& out, const ReportMessage& m,
                 const std::string* project) {
  out += "{";
  if (project != nullptr) {
    out += "\"project\": ";
    JsonString(out, *project);
    out += ", ";
  }
  out += "\"line\": ";
  out += m.line == 0 ? "null" : std::to_string(m.line);
  if (m.column != 0) out += ", \"column\": " + std::to_string(m.column);
  out += ", \"severity\": \"";
  out += SeverityName(m.severity);
  out += "\", \"text\": ";
  JsonString(out, m.text);
  if (!m.source_line.empty()) {
    out += ", \"source_line\": ";
    JsonString(out, m.source_line);
  }
  out += "}";
}

std::string CodePageText(int page) {
  return page == 0 ? "as the bytes stand" : "CP" + std::to_string(page);
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    size_t n = Utf8Length(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string_view SeverityName(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return "error";
    case Severity::kWarning:
      return "warning";
    case Severity::kNote:
      break;
  }
  return "note";
}

std::string_view BuildStatusName(BuildStatus status) {
  switch (status) {
    case BuildStatus::kBuilt:
      return "built";
    case BuildStatus::kFailed:
      return "failed";
    case BuildStatus::kNotRun:
      break;
  }
  return "not run";
}

std::string_view EntryStatusName(EntryStatus status) {
  switch (status) {
    case EntryStatus::kConverted:
      return "converted";
    case EntryStatus::kFailed:
      return "failed";
    case EntryStatus::kSkipped:
      break;
  }
  return "skipped";
}

void ReportTotals::Add(const ReportTotals& o) {
  files += o.files;
  converted += o.converted;
  failed += o.failed;
  skipped += o.skipped;
  lines += o.lines;
  statements += o.statements;
  untranslated += o.untranslated;
  errors += o.errors;
  warnings += o.warnings;
  built += o.built;
  build_failed += o.build_failed;
}

ReportTotals ProjectReport::Totals() const {
  ReportTotals t;
  for (const ReportEntry& e : entries) t.Add(EntryTotals(e));
  for (const ReportMessage& m : messages) {
    t.errors += m.severity == Severity::kError;
    t.warnings += m.severity == Severity::kWarning;
  }
  t.built = build.status == BuildStatus::kBuilt;
  t.build_failed = build.status == BuildStatus::kFailed;
  return t;
}

ReportTotals ConversionReport::Totals() const {
  ReportTotals t;
  for (const ProjectReport& p : projects) t.Add(p.Totals());
  return t;
}

std::string ReportJson(const ConversionReport& report) {
  std::string out = "{\n  \"engine\": ";
  JsonString(out, report.engine);
  out += ",\n  \"options\": {";
  for (size_t i = 0; i < report.options.size(); ++i) {
    if (i > 0) out += ", ";
    JsonString(out, report.options[i].first);
    out += ": ";
    JsonString(out, report.options[i].second);
  }
  out += "},\n  \"time_seconds\": " + Number(report.seconds);
  out += ",\n  \"project\": ";
  JsonString(out, report.projects.empty() ? std::string()
                                          : report.projects[0].project);
  // With several projects each entry and message names its own.
  bool several = report.projects.size() > 1;
  out += ",\n  \"entries\": [";
  bool first = true;
  for (const ProjectReport& p : report.projects) {
    for (const ReportEntry& e : p.entries) {
      out += first ? "\n    {" : ",\n    {";
      first = false;
      if (several) {
        out += "\"project\": ";
        JsonString(out, p.project);
        out += ", ";
      }
      out += "\"source\": ";
      JsonString(out, e.source);
      out += ", \"kind\": ";
      JsonString(out, e.kind);
      out += ", \"status\": \"";
      out += EntryStatusName(e.status);
      out += "\"";
      if (!e.reason.empty()) {
        out += ", \"reason\": ";
        JsonString(out, e.reason);
      }
      out += ", \"outputs\": [";
      for (size_t i = 0; i < e.outputs.size(); ++i) {
        if (i > 0) out += ", ";
        JsonString(out, e.outputs[i]);
      }
      out += "], \"lines\": " + std::to_string(e.lines) +
             ", \"statements\": " + std::to_string(e.statements) +
             ", \"untranslated\": " + std::to_string(e.untranslated);
      if (!e.api_functions.empty()) {
        out += ", \"api_functions\": [";
        for (size_t i = 0; i < e.api_functions.size(); ++i) {
          out += i > 0 ? ", {\"library\": " : "{\"library\": ";
          JsonString(out, e.api_functions[i].library);
          out += ", \"name\": ";
          JsonString(out, e.api_functions[i].name);
          if (!e.api_functions[i].routine.empty()) {
            out += ", \"linux\": ";
            JsonString(out, e.api_functions[i].routine);
          }
          out += "}";
        }
        out += "]";
      }
      out += ", \"messages\": [";
      for (size_t i = 0; i < e.messages.size(); ++i) {
        out += i > 0 ? ",\n      " : "\n      ";
        JsonMessage(out, e.messages[i], nullptr);
      }
      out += e.messages.empty() ? "]}" : "\n    ]}";
    }
  }
  out += first ? "]" : "\n  ]";
  out += ",\n  \"messages\": [";
  first = true;
  for (const ProjectReport& p : report.projects) {
    for (const ReportMessage& m : p.messages) {
      out += first ? "\n    " : ",\n    ";
      first = false;
      JsonMessage(out, m, several ? &p.project : nullptr);
    }
  }
  out += first ? "]" : "\n  ]";
  out += ",\n  \"totals\": ";
  JsonTotals(out, report.Totals());
  out += ",\n  \"projects\": [";
  for (size_t i = 0; i < report.projects.size(); ++i) {
    const ProjectReport& p = report.projects[i];
    out += i > 0 ? ",\n    {\"project\": " : "\n    {\"project\": ";
    JsonString(out, p.project);
    out += ", \"code_page\": ";
    out += p.code_page == 0 ? "null" : std::to_string(p.code_page);
    out += ", \"time_seconds\": " + Number(p.seconds) + ", \"totals\": ";
    JsonTotals(out, p.Totals());
    out += ", \"build\": ";
    JsonBuild(out, p.build);
    out += "}";
  }
  out += report.projects.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

namespace {

constexpr std::string_view kStyle =
    "body{font-family:sans-serif;margin:1.5em auto;max-width:60em;"
    "padding:0 1em;color:#222;line-height:1.4}"
    "h1{font-size:1.5em}h2{font-size:1.2em;margin-top:2em;"
    "border-bottom:1px solid #ccc}h3{font-size:1.05em;margin-top:1.5em}"
    "table{border-collapse:collapse;width:100%;table-layout:fixed;"
    "margin:.5em 0}"
    "th,td{border:1px solid #ccc;padding:.25em .5em;text-align:left;"
    "vertical-align:top;overflow-wrap:anywhere}"
    "th{background:#f2f2f2}td.n,th.n{text-align:right;width:7em}"
    "code,pre{font-family:monospace;white-space:pre-wrap;"
    "overflow-wrap:anywhere;margin:0}"
    ".error{color:#a00}.warning{color:#850}.note{color:#555}"
    ".failed{color:#a00}.skipped{color:#666}"
    "dl.totals{display:grid;grid-template-columns:max-content auto;"
    "gap:.1em 1em}dl.totals dd{margin:0}";

void HtmlCell(std::string& out, std::string_view text,
              std::string_view cls = "") {
  out += cls.empty() ? "<td>" : "<td class=\"" + std::string(cls) + "\">";
  HtmlText(out, text);
  out += "</td>";
}

void HtmlMessages(std::string& out, const std::vector<ReportMessage>& list) {
  out +=
      "<table class=\"messages\"><thead><tr><th class=\"n\">Line</th>"
      "<th style=\"width:6em\">Severity</th><th>Message</th></tr></thead>"
      "<tbody>\n";
  for (const ReportMessage& m : list) {
    out += "<tr>";
    std::string where = m.line == 0 ? "" : std::to_string(m.line);
    if (m.column != 0) where += ":" + std::to_string(m.column);
    HtmlCell(out, where, "n");
    HtmlCell(out, SeverityName(m.severity), SeverityName(m.severity));
    out += "<td><pre>";
    HtmlText(out, m.text);
    out += "</pre>";
    if (!m.source_line.empty()) {
      out += "<code class=\"source\">";
      HtmlText(out, m.source_line);
      out += "</code>";
    }
    out += "</td></tr>\n";
  }
  out += "</tbody></table>\n";
}

}  // namespace

std::string ReportHtml(const ConversionReport& report) {
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">"
      "\n<meta name=\"viewport\" content=\"width=device-width\">\n<title>";
  std::string title = "Quorlan conversion report";
  if (report.projects.size() == 1) {
    title += ": ";
    title += report.projects[0].project;
  }
  HtmlText(out, title);
  out += "</title>\n<style>";
  out += kStyle;
  out += "</style>\n</head>\n<body>\n<h1>";
  HtmlText(out, title);
  out += "</h1>\n<section id=\"summary\">\n<h2>Summary</h2>\n";
  ReportTotals t = report.Totals();
  out += "<dl class=\"totals\">";
  auto term = [&out](std::string_view name, std::string_view value) {
    out += "<dt>";
    HtmlText(out, name);
    out += "</dt><dd>";
    HtmlText(out, value);
    out += "</dd>";
  };
  for (const ProjectReport& p : report.projects) {
    term("Project", p.project);
    if (p.code_page != 0) term("Code page", CodePageText(p.code_page));
    if (p.build.status != BuildStatus::kNotRun || !p.build.reason.empty()) {
      std::string build(BuildStatusName(p.build.status));
      build += " (" + p.build.tool + ")";
      if (!p.build.reason.empty()) build += ": " + p.build.reason;
      build += ", " + std::to_string(p.build.errors) + " errors, " +
               std::to_string(p.build.warnings) + " warnings";
      term("Build", build);
    }
  }
  term("Engine", report.engine);
  std::string options;
  for (const auto& [name, value] : report.options) {
    if (!options.empty()) options += ", ";
    options += name + "=" + value;
  }
  term("Options", options.empty() ? "none" : options);
  term("Time", Number(report.seconds) + " s");
  term("Files", std::to_string(t.files) + " (" + std::to_string(t.converted) +
                    " converted, " + std::to_string(t.failed) + " failed, " +
                    std::to_string(t.skipped) + " skipped)");
  term("Lines", std::to_string(t.lines));
  term("Statements", std::to_string(t.statements));
  term("Untranslated", std::to_string(t.untranslated));
  term("Errors", std::to_string(t.errors));
  term("Warnings", std::to_string(t.warnings));
  out += "</dl>\n";

  // The files with the most left to do come first.
  struct Row {
    const ProjectReport* project;
    const ReportEntry* entry;
    size_t id;
  };
  std::vector<Row> rows;
  for (const ProjectReport& p : report.projects) {
    for (const ReportEntry& e : p.entries) {
      rows.push_back({&p, &e, rows.size() + 1});
    }
  }
  std::vector<Row> sorted = rows;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Row& a, const Row& b) {
                     return a.entry->untranslated > b.entry->untranslated;
                   });
  out +=
      "<table class=\"files\"><thead><tr><th>File</th>"
      "<th style=\"width:7em\">Kind</th><th style=\"width:7em\">Status"
      "</th><th class=\"n\">Lines</th><th class=\"n\">Statements</th>"
      "<th class=\"n\">Untranslated</th><th class=\"n\">Messages</th>"
      "</tr></thead><tbody>\n";
  for (const Row& r : sorted) {
    const ReportEntry& e = *r.entry;
    out += "<tr><td><a href=\"#file-" + std::to_string(r.id) + "\">";
    HtmlText(out, e.source);
    out += "</a></td>";
    HtmlCell(out, e.kind);
    HtmlCell(out, EntryStatusName(e.status), EntryStatusName(e.status));
    HtmlCell(out, std::to_string(e.lines), "n");
    HtmlCell(out, std::to_string(e.statements), "n");
    HtmlCell(out, std::to_string(e.untranslated), "n");
    HtmlCell(out, std::to_string(e.messages.size()), "n");
    out += "</tr>\n";
  }
  out += "</tbody></table>\n";
  for (const ProjectReport& p : report.projects) {
    if (p.messages.empty()) continue;
    out += "<h3>Project messages: ";
    HtmlText(out, p.project);
    out += "</h3>\n";
    HtmlMessages(out, p.messages);
  }
  out += "</section>\n";

  for (const Row& r : rows) {
    const ReportEntry& e = *r.entry;
    out += "<section class=\"file\" id=\"file-" + std::to_string(r.id) +
           "\">\n<h2>";
    HtmlText(out, e.source);
    out += "</h2>\n<p>";
    std::string about =
        std::string(e.kind) + ", " + std::string(EntryStatusName(e.status));
    if (!e.reason.empty()) about += " (" + e.reason + ")";
    about += "; " + std::to_string(e.lines) + " lines, " +
             std::to_string(e.untranslated) + " untranslated.";
    if (report.projects.size() > 1) about += " Project: " + r.project->project;
    HtmlText(out, about);
    out += "</p>\n";
    if (!e.outputs.empty()) {
      out += "<ul class=\"outputs\">";
      for (const std::string& o : e.outputs) {
        out += "<li><code>";
        HtmlText(out, o);
        out += "</code></li>";
      }
      out += "</ul>\n";
    }
    if (!e.api_functions.empty()) {
      std::string apis = "API functions: ";
      for (size_t i = 0; i < e.api_functions.size(); ++i) {
        if (i > 0) apis += ", ";
        apis += e.api_functions[i].name + " (" + e.api_functions[i].library +
                (e.api_functions[i].routine.empty()
                     ? ")"
                     : ", " + e.api_functions[i].routine + " on Linux)");
      }
      out += "<p class=\"api\">";
      HtmlText(out, apis);
      out += "</p>\n";
    }
    if (e.messages.empty()) {
      out += "<p class=\"note\">No messages.</p>\n";
    } else {
      HtmlMessages(out, e.messages);
    }
    out += "</section>\n";
  }
  out += "</body>\n</html>\n";
  return out;
}

std::string ReportText(const ConversionReport& report, std::string_view path) {
  auto ends_with = [path](std::string_view ending) {
    if (path.size() < ending.size()) return false;
    std::string_view tail = path.substr(path.size() - ending.size());
    for (size_t i = 0; i < ending.size(); ++i) {
      char c = tail[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != ending[i]) return false;
    }
    return true;
  };
  if (ends_with(".json")) return ReportJson(report);
  if (ends_with(".html")) return ReportHtml(report);
  return "";
}

}  // namespace quorlan
