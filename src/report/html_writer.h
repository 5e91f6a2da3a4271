// The report document as one HTML page with its own style sheet; inline markup becomes span,
// b, sub and sup elements and figures become img elements whose pictures the caller supplies.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "doc/document.h"

// A figure's picture on the page: source relative to the page and display size in pixels.
// An empty source means there is no picture.
struct THtmlPicture {
  std::string source;
  int width = 0, height = 0;
};

// Asked for every figure item with its figure number and its size in centimetres.
using THtmlPictureProvider =
    std::function<THtmlPicture(int figure, double widthCm, double heightCm)>;

// The whole page, lines joined and ended by CR LF; only ASCII characters. Without a provider
// (or with an empty source) a figure shows only its caption. title is markup.
std::string WriteHtml(const TDoc &doc, const std::string &title,
                      const THtmlPictureProvider &picture = nullptr);

// The page shown instead of the report when the input is invalid: "Proračun nije proveden:"
// and the validation text (UTF-8, escaped), in red; lines joined and ended by CR LF.
std::string HtmlErrorPage(std::string_view error);

// The HTML of one markup text: every run escaped, wrapped in span (colour), b, sub or sup.
std::string HtmlRuns(std::string_view markup);
// Tab becomes a space, " & < > their references, other control characters are dropped,
// everything above 127 becomes a decimal character reference.
std::string HtmlEscape(std::u16string_view text);
// "#rrggbb" of a colour R + 256·G + 65536·B.
std::string HtmlColor(int32_t color);
