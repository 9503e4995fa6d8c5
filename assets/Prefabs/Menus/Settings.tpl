# The settings page: sound on the left, graphics and world detail in the
# middle, the languages on the right, the outside pages along the bottom,
# and the credits and sponsors over it all when asked for.
object Settings active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuSettings IncludeBackdrop=true
    musicToggle=@Content/Sound/Music
    sfxToggle=@Content/Sound/Effects
    ambienceToggle=@Content/Sound/Ambience
    devToggle=@Content/Sound/DevHud
    LanguageToggles=[@Content/Language/Toggle_english @Content/Language/Toggle_french @Content/Language/Toggle_italian @Content/Language/Toggle_german @Content/Language/Toggle_spanish @Content/Language/Toggle_portuguese]
    QualityButtons=[@Content/Graphics/Quality/Quality0 @Content/Graphics/Quality/Quality1 @Content/Graphics/Quality/Quality2 @Content/Graphics/Quality/Quality3]
    shadowsToggle=@Content/Graphics/Shadows
    pedsToggle=@Content/Graphics/Pedestrians
    propsToggle=@Content/Graphics/Props
    vehiclesToggle=@Content/Graphics/Vehicles
    CreditsButton=@Content/Links/Credits
    SponsorsButton=@Content/Links/Sponsors
    MusicLicenseButton=@Content/Links/MusicLicense
    PrivacyPolicyButton=@Content/Links/PrivacyPolicy
    TermsOfServiceButton=@Content/Links/TermsOfService
    YouTubeButton=@Content/Social/YouTube
    FacebookButton=@Content/Social/Facebook
    TwitterButton=@Content/Social/Twitter
    DiscordButton=@Content/Social/Discord
    InstagramButton=@Content/Social/Instagram
    ZandrelButton=@Content/Social/Zandrel
    MoreGamesButton=@Content/Social/MoreGames
    SponsorsCreditsPanel=@SponsorsCredits
    CreditsPanel=@SponsorsCredits/Credits
    SponsorsPanel=@SponsorsCredits/Sponsors
    CloseSponsorsCreditsButton=@SponsorsCredits/Close
    SponsorButtons=[@SponsorsCredits/Sponsors/Sponsor0 @SponsorsCredits/Sponsors/Sponsor1 @SponsorsCredits/Sponsors/Sponsor2 @SponsorsCredits/Sponsors/Sponsor3]
    BecomeASponsorButton=@SponsorsCredits/Sponsors/BecomeASponsor
  object Content
    component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,-48 sizeDelta=-48,-128
    object Sound
      component RectTransform anchorMin=0,0 anchorMax=0.3,1 sizeDelta=0,-196 anchoredPosition=0,98
      component UiImage sprite=UI/panel color=#1B2430E6 raycastTarget=false
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-10 sizeDelta=0,48
        component UiText text="@Menus/Sound" fontSize=32 minFontSize=21 font=DejaVuSans-Bold color=#3FB8FFFF outlineColor=#000000B0 outlineWidth=2
      object Music
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-62 sizeDelta=-16,88
        component UiImage color=#FFFFFF10 plain=backdrop
        component UiToggle targetGraphic=@Content/Sound/Music/Box graphic=@Content/Sound/Music/Box/Check normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=52,52
          component UiImage sprite=UI/panel color=#2C3A4CFF raycastTarget=false sliceScale=0.5
          object Check
            component RectTransform anchorMin=0.18,0.18 anchorMax=0.82,0.82 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=68,0 sizeDelta=-76,0
          component UiText text="@Menus/Music" fontSize=28 minFontSize=18 alignment=left outlineColor=#000000B0 outlineWidth=2
      object Effects
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-154 sizeDelta=-16,88
        component UiImage color=#FFFFFF10 plain=backdrop
        component UiToggle targetGraphic=@Content/Sound/Effects/Box graphic=@Content/Sound/Effects/Box/Check normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=52,52
          component UiImage sprite=UI/panel color=#2C3A4CFF raycastTarget=false sliceScale=0.5
          object Check
            component RectTransform anchorMin=0.18,0.18 anchorMax=0.82,0.82 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=68,0 sizeDelta=-76,0
          component UiText text="@Menus/Sound effects" fontSize=28 minFontSize=18 alignment=left outlineColor=#000000B0 outlineWidth=2
      object Ambience
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-246 sizeDelta=-16,88
        component UiImage color=#FFFFFF10 plain=backdrop
        component UiToggle targetGraphic=@Content/Sound/Ambience/Box graphic=@Content/Sound/Ambience/Box/Check normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=52,52
          component UiImage sprite=UI/panel color=#2C3A4CFF raycastTarget=false sliceScale=0.5
          object Check
            component RectTransform anchorMin=0.18,0.18 anchorMax=0.82,0.82 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=68,0 sizeDelta=-76,0
          component UiText text="@Menus/Ambience" fontSize=28 minFontSize=18 alignment=left outlineColor=#000000B0 outlineWidth=2
      object DevHud
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-338 sizeDelta=-16,88
        component UiImage color=#FFFFFF10 plain=backdrop
        component UiToggle targetGraphic=@Content/Sound/DevHud/Box graphic=@Content/Sound/DevHud/Box/Check normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=52,52
          component UiImage sprite=UI/panel color=#2C3A4CFF raycastTarget=false sliceScale=0.5
          object Check
            component RectTransform anchorMin=0.18,0.18 anchorMax=0.82,0.82 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=68,0 sizeDelta=-76,0
          component UiText text="@Menus/Developer display" fontSize=28 minFontSize=18 alignment=left outlineColor=#000000B0 outlineWidth=2
    object Graphics
      component RectTransform anchorMin=0.32,0 anchorMax=0.68,1 sizeDelta=0,-196 anchoredPosition=0,98
      component UiImage sprite=UI/panel color=#1B2430E6 raycastTarget=false
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-10 sizeDelta=0,48
        component UiText text="@Menus/Graphics" fontSize=32 minFontSize=21 font=DejaVuSans-Bold color=#3FB8FFFF outlineColor=#000000B0 outlineWidth=2
      object Quality
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-62 sizeDelta=-32,88
        object Quality0
          component RectTransform anchorMin=0.0,0 anchorMax=0.25,1 sizeDelta=-8,0
          component UiImage sprite=UI/button color=#5A6B80FF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="@Menus/Quality Fast" fontSize=22 minFontSize=14 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Quality1
          component RectTransform anchorMin=0.25,0 anchorMax=0.5,1 sizeDelta=-8,0
          component UiImage sprite=UI/button color=#5A6B80FF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="@Menus/Quality Balanced" fontSize=19 minFontSize=12 wrap=false font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Quality2
          component RectTransform anchorMin=0.5,0 anchorMax=0.75,1 sizeDelta=-8,0
          component UiImage sprite=UI/button color=#5A6B80FF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="@Menus/Quality Fine" fontSize=22 minFontSize=14 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Quality3
          component RectTransform anchorMin=0.75,0 anchorMax=1.0,1 sizeDelta=-8,0
          component UiImage sprite=UI/button color=#5A6B80FF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="@Menus/Quality Best" fontSize=22 minFontSize=14 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Shadows
        component RectTransform anchorMin=0.0,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-154 sizeDelta=-16,88
        component UiImage color=#FFFFFF10 plain=backdrop
        component UiToggle targetGraphic=@Content/Graphics/Shadows/Box graphic=@Content/Graphics/Shadows/Box/Check normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=44,44
          component UiImage sprite=UI/panel color=#2C3A4CFF raycastTarget=false sliceScale=0.5
          object Check
            component RectTransform anchorMin=0.18,0.18 anchorMax=0.82,0.82 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=60,0 sizeDelta=-68,0
          component UiText text="@Menus/Shadows" fontSize=28 minFontSize=18 alignment=left outlineColor=#000000B0 outlineWidth=2
      object Pedestrians
        component RectTransform anchorMin=0.5,1 anchorMax=1.0,1 pivot=0.5,1 anchoredPosition=0,-154 sizeDelta=-16,88
        component UiImage color=#FFFFFF10 plain=backdrop
        component UiToggle targetGraphic=@Content/Graphics/Pedestrians/Box graphic=@Content/Graphics/Pedestrians/Box/Check normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=44,44
          component UiImage sprite=UI/panel color=#2C3A4CFF raycastTarget=false sliceScale=0.5
          object Check
            component RectTransform anchorMin=0.18,0.18 anchorMax=0.82,0.82 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=60,0 sizeDelta=-68,0
          component UiText text="@Menus/Pedestrians" fontSize=28 minFontSize=18 alignment=left outlineColor=#000000B0 outlineWidth=2
      object Props
        component RectTransform anchorMin=0.0,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-246 sizeDelta=-16,88
        component UiImage color=#FFFFFF10 plain=backdrop
        component UiToggle targetGraphic=@Content/Graphics/Props/Box graphic=@Content/Graphics/Props/Box/Check normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=44,44
          component UiImage sprite=UI/panel color=#2C3A4CFF raycastTarget=false sliceScale=0.5
          object Check
            component RectTransform anchorMin=0.18,0.18 anchorMax=0.82,0.82 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=60,0 sizeDelta=-68,0
          component UiText text="@Menus/Props" fontSize=28 minFontSize=18 alignment=left outlineColor=#000000B0 outlineWidth=2
      object Vehicles
        component RectTransform anchorMin=0.5,1 anchorMax=1.0,1 pivot=0.5,1 anchoredPosition=0,-246 sizeDelta=-16,88
        component UiImage color=#FFFFFF10 plain=backdrop
        component UiToggle targetGraphic=@Content/Graphics/Vehicles/Box graphic=@Content/Graphics/Vehicles/Box/Check normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=44,44
          component UiImage sprite=UI/panel color=#2C3A4CFF raycastTarget=false sliceScale=0.5
          object Check
            component RectTransform anchorMin=0.18,0.18 anchorMax=0.82,0.82 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=60,0 sizeDelta=-68,0
          component UiText text="@Menus/Vehicles" fontSize=28 minFontSize=18 alignment=left outlineColor=#000000B0 outlineWidth=2
    object Language
      component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,-196 anchoredPosition=0,98
      component UiImage sprite=UI/panel color=#1B2430E6 raycastTarget=false
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-10 sizeDelta=0,48
        component UiText text="@Menus/Language" fontSize=32 minFontSize=21 font=DejaVuSans-Bold color=#3FB8FFFF outlineColor=#000000B0 outlineWidth=2
      component UiToggleGroup allowSwitchOff=false
      object Toggle_english
        component RectTransform anchorMin=0.0,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-62 sizeDelta=-16,88
        component UiImage color=#FFFFFF10 plain=backdrop
        component UiToggle targetGraphic=@Content/Language/Toggle_english/Box graphic=@Content/Language/Toggle_english/Box/Check group=@Content/Language normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=44,44
          component UiImage sprite=UI/panel color=#2C3A4CFF raycastTarget=false sliceScale=0.5
          object Check
            component RectTransform anchorMin=0.18,0.18 anchorMax=0.82,0.82 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=60,0 sizeDelta=-68,0
          component UiText text="English" fontSize=28 alignment=left outlineColor=#000000B0 outlineWidth=2
      object Toggle_french
        component RectTransform anchorMin=0.5,1 anchorMax=1.0,1 pivot=0.5,1 anchoredPosition=0,-62 sizeDelta=-16,88
        component UiImage color=#FFFFFF10 plain=backdrop
        component UiToggle targetGraphic=@Content/Language/Toggle_french/Box graphic=@Content/Language/Toggle_french/Box/Check group=@Content/Language normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=44,44
          component UiImage sprite=UI/panel color=#2C3A4CFF raycastTarget=false sliceScale=0.5
          object Check
            component RectTransform anchorMin=0.18,0.18 anchorMax=0.82,0.82 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=60,0 sizeDelta=-68,0
          component UiText text="Français" fontSize=28 alignment=left outlineColor=#000000B0 outlineWidth=2
      object Toggle_italian
        component RectTransform anchorMin=0.0,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-154 sizeDelta=-16,88
        component UiImage color=#FFFFFF10 plain=backdrop
        component UiToggle targetGraphic=@Content/Language/Toggle_italian/Box graphic=@Content/Language/Toggle_italian/Box/Check group=@Content/Language normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=44,44
          component UiImage sprite=UI/panel color=#2C3A4CFF raycastTarget=false sliceScale=0.5
          object Check
            component RectTransform anchorMin=0.18,0.18 anchorMax=0.82,0.82 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=60,0 sizeDelta=-68,0
          component UiText text="Italiano" fontSize=28 alignment=left outlineColor=#000000B0 outlineWidth=2
      object Toggle_german
        component RectTransform anchorMin=0.5,1 anchorMax=1.0,1 pivot=0.5,1 anchoredPosition=0,-154 sizeDelta=-16,88
        component UiImage color=#FFFFFF10 plain=backdrop
        component UiToggle targetGraphic=@Content/Language/Toggle_german/Box graphic=@Content/Language/Toggle_german/Box/Check group=@Content/Language normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=44,44
          component UiImage sprite=UI/panel color=#2C3A4CFF raycastTarget=false sliceScale=0.5
          object Check
            component RectTransform anchorMin=0.18,0.18 anchorMax=0.82,0.82 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=60,0 sizeDelta=-68,0
          component UiText text="Deutsch" fontSize=28 alignment=left outlineColor=#000000B0 outlineWidth=2
      object Toggle_spanish
        component RectTransform anchorMin=0.0,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-246 sizeDelta=-16,88
        component UiImage color=#FFFFFF10 plain=backdrop
        component UiToggle targetGraphic=@Content/Language/Toggle_spanish/Box graphic=@Content/Language/Toggle_spanish/Box/Check group=@Content/Language normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=44,44
          component UiImage sprite=UI/panel color=#2C3A4CFF raycastTarget=false sliceScale=0.5
          object Check
            component RectTransform anchorMin=0.18,0.18 anchorMax=0.82,0.82 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=60,0 sizeDelta=-68,0
          component UiText text="Español" fontSize=28 alignment=left outlineColor=#000000B0 outlineWidth=2
      object Toggle_portuguese
        component RectTransform anchorMin=0.5,1 anchorMax=1.0,1 pivot=0.5,1 anchoredPosition=0,-246 sizeDelta=-16,88
        component UiImage color=#FFFFFF10 plain=backdrop
        component UiToggle targetGraphic=@Content/Language/Toggle_portuguese/Box graphic=@Content/Language/Toggle_portuguese/Box/Check group=@Content/Language normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=44,44
          component UiImage sprite=UI/panel color=#2C3A4CFF raycastTarget=false sliceScale=0.5
          object Check
            component RectTransform anchorMin=0.18,0.18 anchorMax=0.82,0.82 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=60,0 sizeDelta=-68,0
          component UiText text="Português" fontSize=28 alignment=left outlineColor=#000000B0 outlineWidth=2
    object Social
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,96 sizeDelta=0,88
      object YouTube
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,1 sizeDelta=88,0 pivot=0.5,0.5 anchoredPosition=-282,0
        component UiImage sprite=UI/button color=#F24033FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
          component UiImage sprite=UI/video raycastTarget=false
        object Label active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
          component UiText text="YouTube" fontSize=18 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Facebook
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,1 sizeDelta=88,0 pivot=0.5,0.5 anchoredPosition=-188,0
        component UiImage sprite=UI/button color=#3B5B99FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
          component UiImage sprite=UI/friends raycastTarget=false
        object Label active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
          component UiText text="Facebook" fontSize=18 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Twitter
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,1 sizeDelta=88,0 pivot=0.5,0.5 anchoredPosition=-94,0
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
          component UiImage sprite=UI/bird raycastTarget=false
        object Label active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
          component UiText text="Twitter" fontSize=18 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Discord
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,1 sizeDelta=88,0 pivot=0.5,0.5 anchoredPosition=0,0
        component UiImage sprite=UI/button color=#6B74D9FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
          component UiImage sprite=UI/chat raycastTarget=false
        object Label active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
          component UiText text="Discord" fontSize=18 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Instagram
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,1 sizeDelta=88,0 pivot=0.5,0.5 anchoredPosition=94,0
        component UiImage sprite=UI/button color=#C2408AFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
          component UiImage sprite=UI/camera raycastTarget=false
        object Label active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
          component UiText text="Instagram" fontSize=18 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Zandrel
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,1 sizeDelta=88,0 pivot=0.5,0.5 anchoredPosition=188,0
        component UiImage sprite=UI/button color=#F2A533FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
          component UiImage sprite=UI/game raycastTarget=false
        object Label active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
          component UiText text="Zandrel 2" fontSize=18 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object MoreGames
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,1 sizeDelta=88,0 pivot=0.5,0.5 anchoredPosition=282,0
        component UiImage sprite=UI/button color=#4DE64DFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
          component UiImage sprite=UI/grid raycastTarget=false
        object Label active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
          component UiText text="@Menus/More Games" fontSize=18 minFontSize=12 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object Links
      component RectTransform anchorMin=0,0 anchorMax=1,0 sizeDelta=0,88 pivot=0.5,0 anchoredPosition=0,0
      object Credits
        component RectTransform anchorMin=0.0,0 anchorMax=0.2,1 sizeDelta=-12,0
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Credits" fontSize=26 minFontSize=17 font=DejaVuSans-Bold color=#101418FF
      object Sponsors
        component RectTransform anchorMin=0.2,0 anchorMax=0.4,1 sizeDelta=-12,0
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Sponsors" fontSize=26 minFontSize=17 font=DejaVuSans-Bold color=#101418FF
      object MusicLicense
        component RectTransform anchorMin=0.4,0 anchorMax=0.6000000000000001,1 sizeDelta=-12,0
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Music licence" fontSize=26 minFontSize=17 font=DejaVuSans-Bold color=#101418FF
      object PrivacyPolicy
        component RectTransform anchorMin=0.6000000000000001,0 anchorMax=0.8,1 sizeDelta=-12,0
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Privacy policy" fontSize=26 minFontSize=17 font=DejaVuSans-Bold color=#101418FF
      object TermsOfService
        component RectTransform anchorMin=0.8,0 anchorMax=1.0,1 sizeDelta=-12,0
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Terms of service" fontSize=26 minFontSize=17 font=DejaVuSans-Bold color=#101418FF
  object SponsorsCredits active=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-80,-48
    component UiImage sprite=UI/panel color=#1B2430F5
    object Credits
      component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,40 sizeDelta=-80,-160
      object Text
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/Credits text" fontSize=30 minFontSize=20 outlineColor=#000000B0 outlineWidth=2
    object Sponsors
      component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,40 sizeDelta=-80,-160
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,56
        component UiText text="@Menus/Our sponsors" fontSize=34 minFontSize=22 font=DejaVuSans-Bold color=#3FB8FFFF outlineColor=#000000B0 outlineWidth=2
      object Sponsor0
        component RectTransform anchorMin=0.02,0.35 anchorMax=0.225,0.8 sizeDelta=0,0
        component UiImage sprite=UI/sponsor_bolt color=#FFFFFFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Boards" fontSize=30 minFontSize=20 font=DejaVuSans-Bold color=#101418FF
      object Sponsor1
        component RectTransform anchorMin=0.265,0.35 anchorMax=0.47,0.8 sizeDelta=0,0
        component UiImage sprite=UI/sponsor_flame color=#FFFFFFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Wheels" fontSize=30 minFontSize=20 font=DejaVuSans-Bold color=#101418FF
      object Sponsor2
        component RectTransform anchorMin=0.51,0.35 anchorMax=0.715,0.8 sizeDelta=0,0
        component UiImage sprite=UI/sponsor_wheel color=#FFFFFFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Shoes" fontSize=30 minFontSize=20 font=DejaVuSans-Bold color=#101418FF
      object Sponsor3
        component RectTransform anchorMin=0.755,0.35 anchorMax=0.96,0.8 sizeDelta=0,0
        component UiImage sprite=UI/sponsor_star color=#FFFFFFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Apparel" fontSize=30 minFontSize=20 font=DejaVuSans-Bold color=#101418FF
      object BecomeASponsor
        component RectTransform anchorMin=0.3,0.05 anchorMax=0.7,0.25 sizeDelta=0,0
        component UiImage sprite=UI/button color=#4DE64DFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Become a sponsor" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF
    object Close
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,24 sizeDelta=260,88
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/Close" fontSize=30 minFontSize=20 font=DejaVuSans-Bold color=#101418FF
