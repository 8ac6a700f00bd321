// An older bridge class: "rate" is missing and "showBanner" takes a different argument, so the
// library's lookups of those two fail while the other requests still arrive.
package com.android.client;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

public final class Tavrin {
    public static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    private Tavrin() {}

    public static void showBanner(String position) {
        calls.add("showBanner " + position);
    }

    public static void showFullAd(String tag) {
        calls.add("showFullAd " + tag);
    }

    public static void onQuit() {
        calls.add("onQuit");
    }
}
