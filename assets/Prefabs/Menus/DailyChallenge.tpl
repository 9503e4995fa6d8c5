# The daily challenge page: the letters collected so far, five day panels
# (today's highlighted, the days done bannered), the countdown in the front
# end and, after a run that beat the challenge, the complete panel.
object DailyChallenge active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuDailyChallenge IncludeBackdrop=true
    ChallengeCompletePanel=@Complete
    TimerPanel=@Timer
    TimerHeaderWait=@Timer/Wait
    TimerHeaderCollect=@Timer/Collect
    TimerTimePrefix=@Timer/Prefix
    TimerTimeAmount=@Timer/Amount
    DailyChallengeNode=@Letters
    pfbLetters=Prefabs/Menus/DailyLetters
    ShopButton=@Timer/Shop
    DayPanels=[@Days/Day0 @Days/Day1 @Days/Day2 @Days/Day3 @Days/Day4]
    DayPanelTitles=[@Days/Day0/Title @Days/Day1/Title @Days/Day2/Title @Days/Day3/Title @Days/Day4/Title]
    DayPanelAmounts=[@Days/Day0/Amount @Days/Day1/Amount @Days/Day2/Amount @Days/Day3/Amount @Days/Day4/Amount]
    DayPanelBgs=[@Days/Day0/Bg @Days/Day1/Bg @Days/Day2/Bg @Days/Day3/Bg @Days/Day4/Bg]
    DayPanelBgTodays=[@Days/Day0/BgToday @Days/Day1/BgToday @Days/Day2/BgToday @Days/Day3/BgToday @Days/Day4/BgToday]
    DayPanelCompletedBanners=[@Days/Day0/Done @Days/Day1/Done @Days/Day2/Done @Days/Day3/Done @Days/Day4/Done]
  object Letters
    component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-112 sizeDelta=520,90
  object Complete active=false
    component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-206 sizeDelta=0,60
    component UiText text="@Menus/Daily challenge complete!" fontSize=40 minFontSize=26 font=DejaVuSans-Bold color=#4DE64DFF outlineColor=#000000B0 outlineWidth=2
  object Days
    component RectTransform anchorMin=0.04,0.22 anchorMax=0.96,0.66 sizeDelta=0,0
    object Day0
      component RectTransform anchorMin=0.0,0 anchorMax=0.2,1 sizeDelta=-16,0
      component UiImage color=#00000001 plain=backdrop
      component UiButton interactable=false normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#FFFFFFFF
      component UIPulse amplitude=0.06
      object Bg
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#1B2430F0 raycastTarget=false
      object BgToday active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#2A4A66F8 raycastTarget=false
      object Crate
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,10 sizeDelta=110,110
        component UiImage sprite=UI/crate_common color=#FFFFFFFF raycastTarget=false
      object Kind
        component RectTransform anchorMin=0,0.12 anchorMax=1,0.26 sizeDelta=0,0
        component UiText text="@ScriptMisc/Common Crate" fontSize=20 minFontSize=13 outlineColor=#000000B0 outlineWidth=2
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=-8,44
        component UiText text="" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,0.12 anchoredPosition=0,6 sizeDelta=0,0
        component UiText text="" fontSize=28 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Done active=false
        component RectTransform anchorMin=0,0.4 anchorMax=1,0.6 sizeDelta=0,0
        component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Done" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
    object Day1
      component RectTransform anchorMin=0.2,0 anchorMax=0.4,1 sizeDelta=-16,0
      component UiImage color=#00000001 plain=backdrop
      component UiButton interactable=false normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#FFFFFFFF
      component UIPulse amplitude=0.06
      object Bg
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#1B2430F0 raycastTarget=false
      object BgToday active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#2A4A66F8 raycastTarget=false
      object Crate
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,10 sizeDelta=110,110
        component UiImage sprite=UI/crate_common color=#FFFFFFFF raycastTarget=false
      object Kind
        component RectTransform anchorMin=0,0.12 anchorMax=1,0.26 sizeDelta=0,0
        component UiText text="@Menus/Common crates" fontSize=20 minFontSize=13 outlineColor=#000000B0 outlineWidth=2
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=-8,44
        component UiText text="" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,0.12 anchoredPosition=0,6 sizeDelta=0,0
        component UiText text="" fontSize=28 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Done active=false
        component RectTransform anchorMin=0,0.4 anchorMax=1,0.6 sizeDelta=0,0
        component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Done" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
    object Day2
      component RectTransform anchorMin=0.4,0 anchorMax=0.6000000000000001,1 sizeDelta=-16,0
      component UiImage color=#00000001 plain=backdrop
      component UiButton interactable=false normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#FFFFFFFF
      component UIPulse amplitude=0.06
      object Bg
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#1B2430F0 raycastTarget=false
      object BgToday active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#2A4A66F8 raycastTarget=false
      object Crate
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,10 sizeDelta=110,110
        component UiImage sprite=UI/crate_rare color=#FFFFFFFF raycastTarget=false
      object Kind
        component RectTransform anchorMin=0,0.12 anchorMax=1,0.26 sizeDelta=0,0
        component UiText text="@ScriptMisc/Rare Crate" fontSize=20 minFontSize=13 outlineColor=#000000B0 outlineWidth=2
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=-8,44
        component UiText text="" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,0.12 anchoredPosition=0,6 sizeDelta=0,0
        component UiText text="" fontSize=28 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Done active=false
        component RectTransform anchorMin=0,0.4 anchorMax=1,0.6 sizeDelta=0,0
        component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Done" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
    object Day3
      component RectTransform anchorMin=0.6000000000000001,0 anchorMax=0.8,1 sizeDelta=-16,0
      component UiImage color=#00000001 plain=backdrop
      component UiButton interactable=false normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#FFFFFFFF
      component UIPulse amplitude=0.06
      object Bg
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#1B2430F0 raycastTarget=false
      object BgToday active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#2A4A66F8 raycastTarget=false
      object Crate
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,10 sizeDelta=110,110
        component UiImage sprite=UI/crate_rare color=#FFFFFFFF raycastTarget=false
      object Kind
        component RectTransform anchorMin=0,0.12 anchorMax=1,0.26 sizeDelta=0,0
        component UiText text="@Menus/Rare crates" fontSize=20 minFontSize=13 outlineColor=#000000B0 outlineWidth=2
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=-8,44
        component UiText text="" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,0.12 anchoredPosition=0,6 sizeDelta=0,0
        component UiText text="" fontSize=28 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Done active=false
        component RectTransform anchorMin=0,0.4 anchorMax=1,0.6 sizeDelta=0,0
        component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Done" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
    object Day4
      component RectTransform anchorMin=0.8,0 anchorMax=1.0,1 sizeDelta=-16,0
      component UiImage color=#00000001 plain=backdrop
      component UiButton interactable=false normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#FFFFFFFF
      component UIPulse amplitude=0.06
      object Bg
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#1B2430F0 raycastTarget=false
      object BgToday active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#2A4A66F8 raycastTarget=false
      object Crate
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,10 sizeDelta=110,110
        component UiImage sprite=UI/crate_epic color=#FFFFFFFF raycastTarget=false
      object Kind
        component RectTransform anchorMin=0,0.12 anchorMax=1,0.26 sizeDelta=0,0
        component UiText text="@ScriptMisc/Epic Crate" fontSize=20 minFontSize=13 outlineColor=#000000B0 outlineWidth=2
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=-8,44
        component UiText text="" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,0.12 anchoredPosition=0,6 sizeDelta=0,0
        component UiText text="" fontSize=28 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Done active=false
        component RectTransform anchorMin=0,0.4 anchorMax=1,0.6 sizeDelta=0,0
        component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Done" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
  object Timer
    component RectTransform anchorMin=0.2,0 anchorMax=0.8,0 sizeDelta=0,112 pivot=0.5,0 anchoredPosition=0,16
    component UiImage sprite=UI/panel color=#1B2430E6 raycastTarget=false
    object Wait active=false
      component RectTransform anchorMin=0,0.55 anchorMax=0.7,1 sizeDelta=0,0
      component UiText text="@Menus/All letters found: the next challenge" fontSize=24 minFontSize=16 outlineColor=#000000B0 outlineWidth=2
    object Collect
      component RectTransform anchorMin=0,0.55 anchorMax=0.7,1 sizeDelta=0,0
      component UiText text="@Menus/Find the S K A T E letters in endless runs" fontSize=24 minFontSize=16 outlineColor=#000000B0 outlineWidth=2
    object Prefix
      component RectTransform anchorMin=0,0 anchorMax=0.3,0.55 sizeDelta=0,0
      component UiText text="Expires:" fontSize=28 alignment=right outlineColor=#000000B0 outlineWidth=2
    object Amount
      component RectTransform anchorMin=0.3,0 anchorMax=0.7,0.55 sizeDelta=0,0
      component UiText text="" fontSize=32 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
    object Shop
      component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 sizeDelta=200,88 pivot=1,0.5 anchoredPosition=-12,0
      component UiImage sprite=UI/button color=#FFD933FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/Shop" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
