// The core reads pictures and fonts only through what a backend installs: these stand-ins
// record what the core asks of them.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/EngineFixture.h"
#include "reef/FileUtils.h"
#include "reef/FontCache.h"
#include "reef/ImageCodec.h"
#include "reef/Label.h"
#include "reef/SdlDecoders.h"
#include "reef/Texture.h"

using namespace reef;

namespace {

// Every file whose name ends in ".png" is a 3 x 2 picture; counts the decodes per file.
class CountingCodec : public ImageCodec {
public:
    explicit CountingCodec(std::map<std::string, int>& decodes) : m_decodes(decodes) {}
    Image decode(const std::string& fullPath) const override {
        ++m_decodes[fullPath];
        if (fullPath.size() < 4 || fullPath.compare(fullPath.size() - 4, 4, ".png") != 0) return Image();
        return Image{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 255)};
    }
    bool writePng(const Image&, const std::string&) const override { return true; }

private:
    std::map<std::string, int>& m_decodes;
};

// Each letter is 10 px wide, a line 20 px high; a file opens when its name has "good" in it.
// The log tells opens, closes and the loader's own end, in order.
class FakeFace : public FontFace {
public:
    FakeFace(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    ~FakeFace() override { m_log.push_back("close " + m_name); }
    int textWidth(const std::string& utf8) const override { return int(utf8.size()) * 10; }
    int lineSkip() const override { return 20; }
    LineCoverage render(const std::string& utf8) const override {
        return LineCoverage{textWidth(utf8), 20, std::vector<std::uint8_t>(std::size_t(textWidth(utf8)) * 20, 255)};
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

class FakeFaceLoader : public FontFaceLoader {
public:
    explicit FakeFaceLoader(std::vector<std::string>& log) : m_log(log) {}
    ~FakeFaceLoader() override { m_log.push_back("loader gone"); }
    std::unique_ptr<FontFace> open(const std::string& fullPath, int pixelSize) override {
        const std::string name = fullPath.substr(fullPath.rfind('/') + 1) + "@" + std::to_string(pixelSize);
        m_log.push_back("open " + name);
        if (fullPath.find("good") == std::string::npos) return nullptr;
        return std::make_unique<FakeFace>(m_log, name);
    }

private:
    std::vector<std::string>& m_log;
};

class DecoderInterfacesTest : public EngineFixture {
protected:
    // An empty file in the test's folder, by its full path: the stand-ins never read it.
    std::string file(const std::string& name) const {
        const std::string path = dataDir().path() + "/" + name;
        EXPECT_TRUE(FileUtils::writeFileAtomically(path, ""));
        return path;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        installSdlDecoders();  // what every other test of this program expects
    }
};

TEST_F(DecoderInterfacesTest, APictureIsDecodedOnceWhileCachedAndNoCodecMeansNoPicture) {
    std::map<std::string, int> decodes;
    ImageCodec::install(std::make_unique<CountingCodec>(decodes));
    const std::string fish = file("fish.png");
    const std::string notes = file("notes.txt");
    Texture* first = TextureCache::getInstance().addImage(fish);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getContentSize(), Size(3, 2));
    EXPECT_EQ(TextureCache::getInstance().addImage(fish), first);
    EXPECT_EQ(TextureCache::getInstance().addImage(notes), nullptr);
    EXPECT_EQ(decodes, (std::map<std::string, int>{{fish, 1}, {notes, 1}}));

    ImageCodec::install(nullptr);
    TextureCache::getInstance().removeAllTextures();
    EXPECT_EQ(TextureCache::getInstance().addImage(fish), nullptr);
    EXPECT_FALSE((Image{1, 1, {0, 0, 0, 0}}.saveToPng(dataDir().path() + "/written.png")));
}

TEST_F(DecoderInterfacesTest, FontsOpenOncePerSizeFallBackAndCloseBeforeTheirLoader) {
    std::vector<std::string> log;
    FontCache& fonts = FontCache::getInstance();
    fonts.setFaceLoader(std::make_unique<FakeFaceLoader>(log));
    fonts.setFallbackFont(file("good-fallback.ttf"));
    const std::string good = file("good.ttf");

    Label* label = Label::createWithTTF("abc\nde", good, 30);
    EXPECT_EQ(label->getContentSize(), Size(30, 40)) << "the widest line, two line skips";
    Label::createWithTTF("again", good, 30);
    Label* fallen = Label::createWithTTF("abcd", file("bad.ttf"), 12);
    EXPECT_EQ(fallen->getContentSize(), Size(40, 20)) << "measured in the fallback";
    EXPECT_EQ(log, (std::vector<std::string>{"open good.ttf@30", "open bad.ttf@12", "open good-fallback.ttf@12"}));

    log.clear();
    fonts.setFaceLoader(nullptr);
    std::sort(log.begin(), log.end() - 1);
    EXPECT_EQ(log, (std::vector<std::string>{"close good-fallback.ttf@12", "close good.ttf@30", "loader gone"}));
    EXPECT_EQ(Label::createWithTTF("no loader", good, 30)->getContentSize(), Size(0, 0));
}

}  // namespace
