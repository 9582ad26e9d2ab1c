/*
 * Source requests are answered with success inside the call itself; the channel's own shows answer
 * the callback without using a source or raising an event.
 */
#include "services/ad/ad_editor.h"

void ADEditorSourceBase::Init(const ADArgs&) {
    IsInited = true;
    OnInited(true);
}

void ADEditorSourceBase::Load(ADBoolCallback onDone) {
    OnLoaded(true);
    if (onDone) onDone(true);
}

void ADEditorSourceBase::Show(ADBoolCallback onDone) {
    // Order: shown, then the callback, then the result event.
    OnShowed();
    if (onDone) onDone(true);
    OnResult(true);
}

void ADEditorSourceBase::Close() { OnCloseed(); }

void ADEditor::Init(const ADArgs&) {}

void ADEditor::ShowBanner() {}

void ADEditor::ShowInterstitial(ADBoolCallback onDone) {
    if (onDone) onDone(true);
}

void ADEditor::ShowRewardedVideo(ADBoolCallback onDone) {
    if (onDone) onDone(true);
}
