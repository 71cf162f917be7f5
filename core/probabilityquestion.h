// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The questions of the window "Wahrscheinlichkeitsrechner" and of the command "verteilung"
// about any distribution (core/distribution.h): a probability of an event, or backwards the
// k or x of a given probability. Their working ("Rechenweg") is core/questionworking's.

#pragma once

#include "core/distribution.h"

#include <optional>
#include <string>
#include <vector>

namespace stochalon {

// In the order of the window's choice.
enum class QuestionKind { Exactly, AtMost, AtLeast, Between, Outside, Quantile };

struct Question {
    QuestionKind kind = QuestionKind::AtMost;
    Extended a = 0; // k of Exactly, a of AtLeast, Between, Outside
    Extended b = 0; // b of AtMost, Between, Outside
    Rational q;     // of Quantile
};

// Which of a, b and q the question asks for.
struct QuestionNeeds {
    bool a = false;
    bool b = false;
    bool q = false;
};
QuestionNeeds NeedsOf(QuestionKind kind);

// The event as closed pieces [lo; hi] of X, ends infinite where open ("X < a" of a
// discrete X is the piece up to a − 1).
struct Piece {
    Extended lo;
    Extended hi;
};
std::vector<Piece> EventOf(const Question& question, bool discrete);
// P(X in the pieces), every piece from the tail that keeps its digits.
Extended EventProbability(const Distribution& distribution, const std::vector<Piece>& event);

// Why a, b or q do not fit the question and the distribution: a discrete X asks whole
// numbers, a ≤ b, 0 < q < 1 (q = 1 allowed where the support is finite), P(X = k) only of a
// discrete X. One reason for each of a, b and q.
struct QuestionProblems {
    std::optional<std::string> a, b, q, question;
};
QuestionProblems JudgeQuestion(const Question& question, const Distribution& distribution);

struct QuestionAnswer {
    std::string statement;            // "P(40 ≤ X ≤ 60) = 0,964799…", "k = 58", "x = 1,6448…"
    std::vector<std::string> details; // of a discrete quantile: P(X ≤ k) and P(X ≤ k − 1)
    std::vector<Piece> shaded;        // what the chart shades
    Extended probability = 0;         // the asked one, or P(X ≤ answer) of a quantile
    Extended quantile = 0;            // the k or x of a quantile
};
// For a question JudgeQuestion accepted.
QuestionAnswer AnswerQuestion(const Distribution& distribution, const Question& question, char separator);

// The event written out: "P(40 ≤ X ≤ 60)", with the letter `variable` for X.
std::string EventText(const Question& question, char separator, const char* variable = "X");

// A value to four significant digits.
std::string ShortText(Extended x, char separator);
// x rounded to `decimals` decimals, without trailing zeros: "0,0284", "4,58", "5".
std::string RoundedText(Extended x, int decimals, char separator);

} // namespace stochalon
