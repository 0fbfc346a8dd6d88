/*
 * Checks how the lexer cuts single lines into tokens, first with the built-in profile and then
 * with one that changes each setting. The tokens are written out as one string, so a case compares
 * the kinds, the texts and their order at once.
 */
#include "syntax/syntax_lexer.h"

#include <gtest/gtest.h>

#include <map>

namespace kelm {
namespace {

struct SyntaxLexerTest : testing::Test {
    /// Each token as a letter for its kind, with its text in guillemets.
    std::string tokensOf(std::string_view text) {
        static const std::map<TokenKind, char> letters{
            {TokenKind::Comment, 'c'}, {TokenKind::Plain, 'p'},        {TokenKind::Keyword, 'k'},
            {TokenKind::Number, 'n'},  {TokenKind::Preprocessor, 'd'}, {TokenKind::String, 's'},
            {TokenKind::Symbol, 'y'},  {TokenKind::Tab, 't'}};
        std::string tokens;
        lexer.setText(text);
        // The end of the line is a token of its own, and gets no letter.
        for (Token token = lexer.nextToken(); token.kind != TokenKind::EndOfLine;
             token = lexer.nextToken()) {
            tokens += letters.at(token.kind) + ("«" + std::string(token.text) + "»");
        }
        return tokens;
    }

    SlotColors colors{};
    SyntaxLexer lexer{colors};
};

TEST_F(SyntaxLexerTest, CutsLinesByTheBuiltInProfile) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"#include <stdio.h>", "d«#include»p« »y«<»p«stdio»y«.»p«h»y«>»"},
        {"# \tif x", "d«# \tif»p« »p«x»"},
        {"if(x)\twhile", "k«if»y«(»p«x»y«)»t«\t»k«while»"},
        {"if\\n if#", "p«if»p«\\n»p« »p«if»d«#»"},
        {"int_ in\xE9 WHILE", "p«int_»p« »p«in\xE9»p« »p«WHILE»"},
        {"0x1F;1.5e3 12abcg", "n«0x1F»y«;»n«1.5e3»p« »n«12abc»p«g»"},
        {"a+=/*b*/-*/c//d/*", "p«a»y«+=»c«/*b*/»y«-»c«*/»p«c»c«//d/*»"},
        {"/*/ x", "c«/*/ x»"},
        {R"(("a\"b""c\\"x)", R"(y«(»s«"a\"b"»s«"c\\"»p«x»)"},
        {R"("\\\"" "open\)", R"(s«"\\\""»p« »s«"open\»)"},
        {"x\\", "p«x»p«\\»"},
    };
    for (const auto& [text, tokens] : cases) {
        EXPECT_EQ(tokensOf(text), tokens);
    }
}

TEST_F(SyntaxLexerTest, FollowsAnotherProfile) {
    lexer.setCommentStart("{");
    lexer.setCommentEnd("}");
    lexer.setLineComment("");
    lexer.setDelimiters(";x/");
    lexer.setKeywords({"a2345678901234567890", "begin", "End", "_last"});
    lexer.quoteChar = '\'';
    lexer.escapeChar = lexer.preprocessorChar = '\0';
    lexer.ignoreCase = true;

    // The brace is no delimiter here, so BEGIN before it stays plain although case is ignored.
    EXPECT_EQ(tokensOf("BEGIN{}end;_Last"), "p«BEGIN»c«{}»k«end»y«;»k«_Last»");
    // Without an escape character the quote after the backslash ends the string. The x is a
    // delimiter but also a letter, and does not split the word.
    EXPECT_EQ(tokensOf("'a\\'//x#y"), "s«'a\\'»y«//»p«x#y»");
    // A keyword of 20 characters matches; a word of 21 is not cut down to match it.
    EXPECT_EQ(tokensOf("a2345678901234567890 a23456789012345678901"),
              "k«a2345678901234567890»p« »p«a23456789012345678901»");
}

}  // namespace
}  // namespace kelm
