"""Texts of the story screen: the phone's call screens and the story buttons."""

UI_TEXTS = {
    "name_920001": ("전화가 왔어요", "Incoming call"),
    "name_920002": ("LIVE", "LIVE"),
    "name_920003": ("영상 통화 요청", "Video call request"),
    "name_920004": ("자동", "Auto"),
    "name_920005": ("건너뛰기", "Skip"),
}
