# The advert page: the screen behind a rewarded video (with the bonus the
# bail panel's roulette picked), a tip, the review request, and our
# sponsor panel with its skip countdown in place of a missing video.
object Ad active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuAd
    PreAdPanel=@PreAd
    PreAdBootText=@PreAd/BootText
    PreAdContinueText=@PreAd/ContinueText
    PreAdRewardsText=@PreAd/RewardsText
    PreAdContinueRewardPanel=@PreAd/ContinueReward
    PreAdContinuAdRewardIcons=[@PreAd/ContinueReward/Icon0 @PreAd/ContinueReward/Icon1 @PreAd/ContinueReward/Icon2 @PreAd/ContinueReward/Icon3 @PreAd/ContinueReward/Icon4 @PreAd/ContinueReward/Icon5 @PreAd/ContinueReward/Icon6 @PreAd/ContinueReward/Icon7 @PreAd/ContinueReward/Icon8 @PreAd/ContinueReward/Icon9 @PreAd/ContinueReward/Icon10 @PreAd/ContinueReward/Icon11]
    TipsPanel=@Tips
    TipText=@Tips/Text
    TipCloseButton=@Tips/Close
    ReviewPanel=@Review
    ReviewButton=@Review/Rate
    SurveyButton=@Review/Survey
    ReviewCloseButton=@Review/Close
    OurAdPanel=@OurAd
    OurAdSponsorAd=@OurAd/SponsorAd
    OurAdSponsorAdSkipButton=@OurAd/SponsorAd
    OurAdSkipButton=@OurAd/Skip
    OurAdSkipText=@OurAd/Skip/Label
    OurAdNoCloudSavePanel=@OurAd/NoVideo
  object PreAd
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    component UiImage color=#0B1018F0 plain=backdrop
    object BootText active=false
      component RectTransform anchorMin=0,0.6 anchorMax=1,0.75 sizeDelta=0,0
      component UiText text="@Menus/Getting ready..." fontSize=36 minFontSize=23 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
    object ContinueText active=false
      component RectTransform anchorMin=0,0.62 anchorMax=1,0.76 sizeDelta=0,0
      component UiText text="@Menus/Your advert is playing..." fontSize=40 minFontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
    object RewardsText active=false
      component RectTransform anchorMin=0,0.5 anchorMax=1,0.6 sizeDelta=0,0
      component UiText text="@Menus/Watch to the end for your reward" fontSize=30 minFontSize=20 outlineColor=#000000B0 outlineWidth=2
    object ContinueReward active=false
      component RectTransform anchorMin=0.5,0.3 anchorMax=0.5,0.3 sizeDelta=360,180
      component UiImage sprite=UI/panel color=#1B2430FF raycastTarget=false
      object Caption
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,44
        component UiText text="@Menus/Your bonus" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#3FB8FFFF outlineColor=#000000B0 outlineWidth=2
      object Icon0 active=false
        component RectTransform anchorMin=0.5,0.4 anchorMax=0.5,0.4 sizeDelta=300,100
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Small + coins" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object Icon1 active=false
        component RectTransform anchorMin=0.5,0.4 anchorMax=0.5,0.4 sizeDelta=300,100
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Medium + coins" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object Icon2 active=false
        component RectTransform anchorMin=0.5,0.4 anchorMax=0.5,0.4 sizeDelta=300,100
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Large + coins" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object Icon3 active=false
        component RectTransform anchorMin=0.5,0.4 anchorMax=0.5,0.4 sizeDelta=300,100
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/X-Large + coins" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object Icon4 active=false
        component RectTransform anchorMin=0.5,0.4 anchorMax=0.5,0.4 sizeDelta=300,100
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/XX-Large + coins" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object Icon5 active=false
        component RectTransform anchorMin=0.5,0.4 anchorMax=0.5,0.4 sizeDelta=300,100
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/XXX-Large + coins" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object Icon6 active=false
        component RectTransform anchorMin=0.5,0.4 anchorMax=0.5,0.4 sizeDelta=300,100
        component UiImage sprite=UI/drink color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/1 + drinks" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object Icon7 active=false
        component RectTransform anchorMin=0.5,0.4 anchorMax=0.5,0.4 sizeDelta=300,100
        component UiImage sprite=UI/drink color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Some + drinks" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object Icon8 active=false
        component RectTransform anchorMin=0.5,0.4 anchorMax=0.5,0.4 sizeDelta=300,100
        component UiImage sprite=UI/drink color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Many + drinks" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object Icon9 active=false
        component RectTransform anchorMin=0.5,0.4 anchorMax=0.5,0.4 sizeDelta=300,100
        component UiImage sprite=UI/crate_common color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@ScriptMisc/Common Crate" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object Icon10 active=false
        component RectTransform anchorMin=0.5,0.4 anchorMax=0.5,0.4 sizeDelta=300,100
        component UiImage sprite=UI/crate_rare color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@ScriptMisc/Rare Crate" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
      object Icon11 active=false
        component RectTransform anchorMin=0.5,0.4 anchorMax=0.5,0.4 sizeDelta=300,100
        component UiImage sprite=UI/crate_epic color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@ScriptMisc/Epic Crate" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
  object Tips active=false
    component RectTransform anchorMin=0.15,0.2 anchorMax=0.85,0.8 sizeDelta=0,0
    component UiImage sprite=UI/panel color=#1B2430F5
    object Title
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-16 sizeDelta=0,56
      component UiText text="@Menus/Tip" fontSize=40 minFontSize=26 font=DejaVuSans-Bold color=#3FB8FFFF outlineColor=#000000B0 outlineWidth=2
    object Text
      component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,20 sizeDelta=-80,-200
      component UiText text="" fontSize=34 outlineColor=#000000B0 outlineWidth=2
    object Close
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,24 sizeDelta=240,88
      component UiImage sprite=UI/button color=#4DE64DFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/OK" fontSize=32 minFontSize=21 font=DejaVuSans-Bold color=#101418FF
  object Review active=false
    component RectTransform anchorMin=0.15,0.2 anchorMax=0.85,0.8 sizeDelta=0,0
    component UiImage sprite=UI/panel color=#1B2430F5
    object Title
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-24 sizeDelta=0,60
      component UiText text="@Menus/Enjoying Zandrel 2?" fontSize=42 minFontSize=27 font=DejaVuSans-Bold color=#3FB8FFFF outlineColor=#000000B0 outlineWidth=2
    object Text
      component RectTransform anchorMin=0,0.4 anchorMax=1,0.75 sizeDelta=-80,0
      component UiText text="@Menus/Rate the game or tell us what to make better." fontSize=32 minFontSize=21 outlineColor=#000000B0 outlineWidth=2
    object Rate
      component RectTransform anchorMin=0.05,0.08 anchorMax=0.35,0.3 sizeDelta=0,0
      component UiImage sprite=UI/button color=#4DE64DFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/Rate it" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
    object Survey
      component RectTransform anchorMin=0.37,0.08 anchorMax=0.63,0.3 sizeDelta=0,0
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/Tell us" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
    object Close
      component RectTransform anchorMin=0.65,0.08 anchorMax=0.95,0.3 sizeDelta=0,0
      component UiImage sprite=UI/button color=#5A6B80FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/Not now" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
  object OurAd active=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    component UiImage color=#0B1018F8 plain=backdrop
    object SponsorAd active=false
      component RectTransform anchorMin=0.1,0.15 anchorMax=0.9,0.85 sizeDelta=0,0
      component UiImage sprite=UI/sponsor_flame color=#FFFFFFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#D0D0D0FF disabledColor=#FFFFFFFF
      object Brand
        component RectTransform anchorMin=0,0.45 anchorMax=1,0.8 sizeDelta=0,0
        component UiText text="ZANDREL SKATE CO." fontSize=72 font=DejaVuSans-Bold color=#101418FF
      object Line
        component RectTransform anchorMin=0,0.2 anchorMax=1,0.45 sizeDelta=-80,0
        component UiText text="@Menus/Boards, wheels and shoes for the streets, the subways and the roofs" fontSize=30 minFontSize=20 color=#101418FF
    object NoVideo active=false
      component RectTransform anchorMin=0,0.87 anchorMax=1,1 sizeDelta=0,0
      component UiImage sprite=UI/panel color=#1B2430FF raycastTarget=false
      object Text
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/No video right now: a word from our sponsors" fontSize=28 minFontSize=18 outlineColor=#000000B0 outlineWidth=2
    object Skip
      component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-24,24 sizeDelta=200,72
      component UiImage sprite=UI/button color=#FFD933FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Skip" fontSize=30 font=DejaVuSans-Bold color=#101418FF
