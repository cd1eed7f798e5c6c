#pragma once
// Localization: the current language by code and the translation of a term,
// from the tables in content/l10n/ (format in content/l10n/README.md).
#include <filesystem>
#include <string>
#include <vector>

namespace ostrel::l10n {

// {"EN", "ES", "PT", "VI", "IN", "MS"}, in the order of the language picker.
const std::vector<std::string>& languageCodes();

// Adds the terms of one table to what is loaded (a term already there is
// replaced). Returns false, and logs why, when the file cannot be read or has
// malformed rows; the rows that did parse are kept.
bool loadTable(const std::filesystem::path& tsv);
// Loads every *.tsv of a folder in file-name order; false if any failed.
bool loadDirectory(const std::filesystem::path& dir);
// Forgets every loaded term.
void clearTable();

// An unknown code selects "EN".
void setLanguage(const std::string& code);
const std::string& language();

// The term's text in the current language, else in English, else the term itself.
std::string translate(const std::string& term);

// For content checks: the loaded terms in name order, and one cell exactly as
// loaded (empty when the term or the language has none).
std::vector<std::string> terms();
std::string cell(const std::string& term, const std::string& code);

}  // namespace ostrel::l10n
