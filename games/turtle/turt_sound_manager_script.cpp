/*
 * Plays the scene's sounds through two sources, so a click or an effect on asc doesn't cut off the
 * crawl on crawlSource. A source that isn't set just leaves its sounds out.
 */
#include "games/turtle/turt_sound_manager_script.h"

#include "platform/core/engine.h"

namespace turtle {

eng::Ref<TurtSoundManagerScript> TurtSoundManagerScript::sm;

void TurtSoundManagerScript::start() {
    sm = this;
    asc = node().get<eng::AudioSource>();
}

void TurtSoundManagerScript::PlayCrawlSoundRepeat() {
    CrawlSound();
    scheduleRepeating("CrawlSound", 1, 1);
}

void TurtSoundManagerScript::CrawlSound() {
    if (crawlSource) crawlSource->play();
}

void TurtSoundManagerScript::StopCrawlSound() {
    // The repeat has to end as well, or its next turn would start the crawl again.
    cancelSchedules();
    if (crawlSource) crawlSource->stop();
}

void TurtSoundManagerScript::PlaySound(const eng::Clip& clip) {
    if (!asc) return;
    asc->setClip(clip);
    asc->play();
}

void TurtSoundManagerScript::PlayButtonClickSound() {
    if (asc) asc->playOneShot(buttonClick);
}

}  // namespace turtle
