/*
 * Builds names from randomly drawn database fragments, passing them through gNameParts: the three
 * rolls each fill a field and buildWord joins them. A second word overwrites the fragments of the
 * first, so only finished words are kept apart.
 */
#include "world/NameGenerator.h"

#include "platform/Random.h"

namespace {
std::string namePart(int id)
{
  // The load must come first, since getNamePart reads what it left in the shared store.
  names::gDataStore.loadTable(id, "Name_DB", "select from");
  return names::gDataStore.getNamePart();
}

// Only the letters A to Z change, whatever the locale.
void lowerAsciiLetters(std::string& text)
{
  for(char& c : text)
    if(c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
}

// One word: the three rolls always run, whatever they give. After a prefix
// the root is written in small letters.
std::string buildWord()
{
  rollNamePrefix();
  rollNameRoot();
  rollNameSuffix();
  std::string word;
  if(!gNameParts.prefix.empty()) {
    word = gNameParts.prefix;
    lowerAsciiLetters(gNameParts.root);
  }
  word += gNameParts.root;
  if(!gNameParts.suffix.empty())
    word += gNameParts.suffix;
  return word;
}
}



void rollNamePrefix()
{
  int p = kdRand() % 21;
  // Rolls 13 to 20 give rows 1 to 8; the other 13 of 21 give no prefix.
  gNameParts.prefix = p >= 13 ? namePart(p - 12) : "";
}



void rollNameRoot()
{
  gNameParts.root = namePart(kdRand() % 6 + 42);
}



void rollNameSuffix()
{
  int s = kdRand() % 51;
  // Rolls 41 to 50 give rows 86 to 95.
  gNameParts.suffix = s >= 41 ? namePart(s + 45) : "";
}



bool isTwoWordShape(int b)
{
  // These ranges hold 29, 20 and 13 values, so 62 of the 101 rolls give two words.
  return (b >= 5 && b <= 33) || (b >= 60 && b <= 79) || (b >= 85 && b <= 97);
}



std::string generateName(const std::string& kind)
{
  gNameParts.kind = kind;
  gNameParts.firstWord.clear();
  gNameParts.secondWord.clear();
  gNameParts.fullName.clear();
  int b = kdRand() % 101;
  if(!isTwoWordShape(b)) {
    gNameParts.firstWord = buildWord();
    return gNameParts.firstWord;
  }
  gNameParts.firstWord = buildWord();
  gNameParts.secondWord = buildWord();
  gNameParts.fullName = gNameParts.firstWord + " " + gNameParts.secondWord;
  return gNameParts.fullName;
}
